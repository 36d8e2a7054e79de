#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class CameraView;
class Fields;

// The light that falls on everything under one sky. The defaults are the game's daylight.
struct Lighting {
    void Bind(Fields& fields);

    Color ambientBelow{0.36f, 0.32f, 0.44f, 1};
    Color ambientAbove{0.58f, 0.64f, 0.82f, 1};
    Color key{0.62f, 0.52f, 0.34f, 1};
    Color rim{0.30f, 0.42f, 0.62f, 1};
    Color shadow{0.10f, 0.11f, 0.34f, 0.36f};
    // For a camera that looks along +z.
    Vec3 towardsKey{-0.5f, 0.72f, -0.5f};
};

// How the lights are turned for a view. They stay put while the camera only glances about, so that
// shadows do not swim, and come round with it when it turns right away, so that no view is backlit.
Quat LightRigRotation(const CameraView& view);

} // namespace engine
