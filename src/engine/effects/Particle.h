#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

// One particle. It moves in the effect's own units around the place where its emitter was at its birth,
// so an effect behaves alike at every scale.
struct Particle {
    // Where its emitter was, how large, and which way the effect's axis pointed.
    Vec3 origin{0};
    float scale = 1;
    Vec3 axis = UP_AXIS;

    Vec3 offset{0};
    Vec3 velocity{0};
    float age = 0;
    float life = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    Color color;
    // A direction of its own, which it tumbles about and which sets it apart when it wanders.
    Vec3 quirk = UP_AXIS;

    float Progress() const { return age / life; }
};

} // namespace engine
