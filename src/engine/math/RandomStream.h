#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

// A seeded source of random numbers that gives the same draws with every compiler and library.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    // From `min` up to but excluding `max`; equal bounds give that bound.
    int Range(int min, int max);

    // Between the bounds, both included, in either order.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

private:
    uint64_t Next();

    uint64_t state;
};

} // namespace engine
