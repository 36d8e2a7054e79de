#pragma once

#include <functional>
#include <map>

#include "engine/platform/NativeBridge.h"

namespace desktop {

// The far side of the native bridge where there is no phone: a table of methods, which the stand-ins
// fill and a test may overwrite to script an answer. A class exists once it has a method.
class DesktopBridge : public engine::NativeBridge {
public:
    using Method = std::function<engine::NativeValue(const engine::NativeArguments&)>;

    static constexpr const char* ACTIVITY = "activity";

    // `target` is a class's name, ACTIVITY, or the id of an object that another method returns.
    void Define(const std::string& target, const std::string& method, Method body);
    void DefineAnswer(const std::string& target, const std::string& method,
                      const engine::NativeValue& answer);
    // Takes a class, an object or the activity away.
    void Remove(const std::string& target) { targets.erase(target); }
    void SetAndroid(bool countsAsAndroid) { isAndroid = countsAsAndroid; }

    bool IsAndroid() const override { return isAndroid; }
    engine::NativeObject FindClass(std::string_view name) override;
    engine::NativeObject Activity() override { return FindClass(ACTIVITY); }

private:
    engine::NativeValue Invoke(const engine::NativeObject& target, std::string_view method,
                               const engine::NativeArguments& arguments) override;

    std::map<std::string, std::map<std::string, Method, std::less<>>, std::less<>> targets;
    bool isAndroid = true;
};

} // namespace desktop
