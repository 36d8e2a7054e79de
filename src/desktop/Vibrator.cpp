/*
 * Defines a service lookup that knows only the vibrator and returns an object whose id is the
 * table key of its vibrate method. Other service names get an empty value.
 */
#include "desktop/Vibrator.h"

#include "desktop/DesktopBridge.h"

namespace desktop {

void DefineVibrator(DesktopBridge& bridge) {
    static constexpr const char* SERVICE = "vibrator";
    bridge.Define(DesktopBridge::ACTIVITY, "getSystemService", [](const engine::NativeArguments& arguments) {
        const bool isKnown = arguments.at(0).As<std::string>() == SERVICE;
        return isKnown ? engine::NativeValue(engine::NativeObject{SERVICE}) : engine::NativeValue();
    });
    bridge.DefineAnswer(SERVICE, "vibrate", {});
}

} // namespace desktop
