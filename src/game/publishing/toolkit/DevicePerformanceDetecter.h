#pragma once

#include "game/Prelude.h"

namespace game::NX {

// Finds out, once for an installation, whether the device is a slow one, by timing how fast it takes meshes
// to draw.
class DevicePerformanceDetecter {
public:
    // Calls back at once if the answer is known, and otherwise after a dozen frames.
    static void StartDetect(Action onDetected);

    static bool GetIsDetected();
    static bool GetIsLowQuality();
    static void SetIsDetected();
    static void SetIsLowQuality(bool isLow);
};

} // namespace game::NX
