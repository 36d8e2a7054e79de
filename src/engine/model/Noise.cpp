/*
 * Mixes a seed and an index into repeatable numbers, from which the hashes are scaled and the hill
 * noise gets its offset.
 */
#include "engine/model/Noise.h"

#include <cstdint>

#include <glm/gtc/noise.hpp>

namespace engine::noise {

int Reseed(int seed, int index) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(seed) * 0x9e3779b9u + static_cast<std::uint32_t>(index) + 1u;
    for (const std::uint32_t multiplier : {0x85ebca6bu, 0xc2b2ae35u, 0x27d4eb2fu}) {
        bits = (bits ^ (bits >> 15u)) * multiplier;
    }
    // Dropping 8 bits leaves 0 to 2^24 - 1, never negative and exact in a float, so Hash reaches
    // -1 but stays below 1.
    return static_cast<int>(bits >> 8u);
}

float Hash(int seed, int index) {
    constexpr float HALF_SEED_RANGE = 1 << 23;
    return static_cast<float>(Reseed(seed, index)) / HALF_SEED_RANGE - 1;
}

Vec3 Hash3(int seed, int index) {
    return {Hash(seed, 3 * index), Hash(seed, 3 * index + 1), Hash(seed, 3 * index + 2)};
}

float Hills(Vec3 point, int seed) {
    constexpr float SEED_SPREAD = 50.0f;
    constexpr float BUMP_FREQUENCY = 2.3f;
    constexpr float BUMP_HEIGHT = 0.4f;
    const Vec3 shifted = point * 0.5f + Hash3(seed, 0) * SEED_SPREAD;
    return 0.9f * glm::simplex(shifted) + BUMP_HEIGHT * glm::simplex(shifted * BUMP_FREQUENCY);
}

} // namespace engine::noise
