#pragma once

#include "game/core/tween/Easing.h"

namespace game {

// The one way to change the game's time scale and frame rate, so that the physics step follows them.
class TimeScaleHandler {
public:
    static constexpr int DISPLAY_RATE = -1;

    static void Init();

    static void UpdateFixedTimeStep(int refreshRate);

    // Also ends a modulation.
    static void SetTimeScale(float newTscale);

    // Game time stands still until every Freeze has had its Thaw. Slow motion eases on in real time
    // meanwhile, and the game comes back to wherever that has got to.
    static void Freeze();
    static void Thaw();

    // In a straight line from the current scale, over real time.
    static void ModulateTimeScale(float to, float time);

    // Eased and delayed. When the scale is not where the caller expects, the change starts from where it
    // is, and its duration follows the distance left.
    static void ModulateTimeScale(float currTscale_expected, float newTscale, float duration, float delay,
                                  Easing easing = Easing::InOutQuad);

    // Accepted and ignored: the engine's cap on a frame's step holds whatever the caller asks.
    static void OverrideMaxDT(float /*maxDT*/) {}
    static void ReturnToNormalMaxDT() {}
};

// The frame rate to run at on a display of that refresh rate.
int FrameRateForDisplay(int refreshRate);

} // namespace game
