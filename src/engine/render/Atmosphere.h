#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Sky;

// The air of the whole scene: the sky with its light, and the fog. A location sets it, a camera move fades
// it.
struct Atmosphere {
    static Atmosphere& Current();

    // Without one the background is the fog's colour and the light is daylight.
    std::shared_ptr<const Sky> sky;
    Color fogColor = Color::BLACK;
    // At a distance d the fog's share is 1 - exp(-(d * density)^2).
    float fogDensity = 0;
};

} // namespace engine
