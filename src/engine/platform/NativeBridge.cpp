/*
 * Routes calls to the installed bridge, or to a plain base object that answers null when there is
 * none. Call filters and records, then hands over to the virtual Invoke; answers from the other
 * side wait in a queue until DeliverMessages passes them to the scene.
 */
#include "engine/platform/NativeBridge.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/CallLog.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct State {
    NativeBridge absent;
    NativeBridge* installed = nullptr;
};

PerRun<State> state;

std::string DescribeCall(std::string_view method, const NativeArguments& arguments) {
    std::vector<std::string> texts;
    for (const NativeValue& argument : arguments) {
        texts.push_back(argument.ToString());
    }
    return fmt::format("{}({})", method, fmt::join(texts, ", "));
}

} // namespace

NativeBridge& NativeBridge::Current() {
    return state->installed ? *state->installed : state->absent;
}

void NativeBridge::Install(NativeBridge& bridge) {
    // Keeps only the pointer; ownership stays with the caller.
    state->installed = &bridge;
}

NativeObject NativeBridge::FindClass(std::string_view) {
    return {};
}

NativeValue NativeBridge::Call(const NativeObject& target, std::string_view method,
                               const NativeArguments& arguments) {
    // Checked before recording, so a call on a null target leaves no trace in the call log.
    if (!target) {
        return {};
    }
    if (CallLog::IsRecording()) {
        CallLog::Record(DescribeCall(method, arguments));
    }
    return Invoke(target, method, arguments);
}

NativeValue NativeBridge::Invoke(const NativeObject&, std::string_view, const NativeArguments&) {
    return {};
}

void NativeBridge::Post(std::string object, std::string method, std::string payload) {
    messages.push_back({std::move(object), std::move(method), std::move(payload)});
}

void NativeBridge::DeliverMessages() {
    // The queue is emptied before the first delivery, so a handler that posts adds to a new list
    // and can't disturb this loop.
    for (const Message& message : std::exchange(messages, {})) {
        if (!Scene::SendMessage(message.object, message.method, message.payload)) {
            Log::Warning("nobody took the message {} to {}", message.method, message.object);
        }
    }
}

} // namespace engine
