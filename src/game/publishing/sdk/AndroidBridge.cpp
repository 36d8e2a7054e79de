/*
 * Looks up the Java side once, keeps it in targets and sends calls to it by name. CallSdk prefers
 * the bridge class and falls back to the activity, while CallActivity goes to the activity
 * directly.
 */
#include "game/publishing/sdk/AndroidBridge.h"

#include "engine/platform/NativeBridge.h"

namespace game::Zq {
namespace {

struct Targets {
    NativeObject androidBridgeClass;
    NativeObject curActivity;
};

PerRun<std::optional<Targets>> targets;

NativeObject FindBridgeClass() {
    // The fallback class is tried only when the first is not found.
    for (const char* name : {AndroidBridge::BRIDGE_CLASS, AndroidBridge::FALLBACK_CLASS}) {
        if (NativeObject found = NativeBridge::Current().FindClass(name)) {
            return found;
        }
        Log::Warning("AndroidBridge:OnsingletonInit can't find '{}'", name);
    }
    return {};
}

const Targets& GetTargets() {
    std::optional<Targets>& known = targets;
    // The pair is kept even if a lookup came back empty, so neither the search nor its log lines
    // are repeated.
    if (!known) {
        known = {FindBridgeClass(), NativeBridge::Current().Activity()};
        if (!known->curActivity) {
            Log::Error("AndroidManger curActivity is null !");
        }
    }
    return *known;
}

NativeValue Invoke(const NativeObject& target, std::string_view method, NativeArguments arguments) {
    NativeBridge& bridge = NativeBridge::Current();
    // The list was taken by value, so blanking its maps leaves the caller's arguments unchanged,
    // and the others keep their positions.
    if (!bridge.IsAndroid()) {
        // Only Android can make a Java map.
        std::ranges::replace_if(arguments, &NativeValue::Is<NativeMap>, NativeValue());
    }
    return bridge.Call(target, method, arguments);
}

} // namespace

NativeValue AndroidBridge::CallSdk(std::string_view method, const NativeArguments& arguments) {
    const auto& [bridgeClass, activity] = GetTargets();
    return Invoke(bridgeClass ? bridgeClass : activity, method, arguments);
}

NativeValue AndroidBridge::CallActivity(std::string_view method, const NativeArguments& arguments) {
    return Invoke(GetTargets().curActivity, method, arguments);
}

} // namespace game::Zq
