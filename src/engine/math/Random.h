#pragma once

#include "engine/math/RandomStream.h"

namespace engine {

// The game's dice. What only affects the picture draws from a stream of its own, so that the same seed
// and inputs give the same game with drawing on or off.
class Random {
public:
    static void Seed(uint64_t seed) {
        gameplay = RandomStream(seed);
        effects = RandomStream(~seed);
    }

    // Integer draws exclude the upper bound; float draws include it.
    static int Range(int min, int max) { return gameplay.Range(min, max); }
    static float Range(float min, float max) { return gameplay.Range(min, max); }
    static float Value() { return gameplay.Value(); }

    static RandomStream& Gameplay() { return gameplay; }
    static RandomStream& Effects() { return effects; }

private:
    static inline RandomStream gameplay{0};
    static inline RandomStream effects{0};
};

} // namespace engine
