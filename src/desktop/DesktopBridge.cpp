/*
 * Answers the game's native calls from a table keyed by target and then by method. FindClass
 * returns an object whose id is the class's name, and Invoke uses that id to find the methods. An
 * unknown target or method gives an empty value, and so does a method that fails with an ordinary
 * exception.
 */
#include "desktop/DesktopBridge.h"

#include "engine/base/FatalError.h"
#include "engine/base/Log.h"

namespace desktop {

using engine::NativeArguments;
using engine::NativeObject;
using engine::NativeValue;

void DesktopBridge::Define(const std::string& target, const std::string& method, Method body) {
    targets[target][method] = std::move(body);
}

void DesktopBridge::DefineAnswer(const std::string& target, const std::string& method,
                                 const NativeValue& answer) {
    Define(target, method, [answer](const NativeArguments&) { return answer; });
}

NativeObject DesktopBridge::FindClass(std::string_view name) {
    return targets.contains(name) ? NativeObject{std::string(name)} : NativeObject{};
}

NativeValue DesktopBridge::Invoke(const NativeObject& target, std::string_view method,
                                  const NativeArguments& arguments) {
    const auto methods = targets.find(target.id);
    if (methods == targets.end() || !methods->second.contains(method)) {
        return {};
    }
    try {
        const Method body = methods->second.find(method)->second; // A copy: it may redefine itself.
        return body(arguments);
    } catch (const engine::FatalError&) {
        // A FatalError is meant to end the run, so it is not turned into an empty answer.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error("The native call {} failed: {}", method, error.what());
        return {};
    }
}

} // namespace desktop
