#pragma once

#include <cstdint>
#include <random>

namespace tools::synth {

// Random numbers that are the same on every machine, so that a recipe always gives the same file.
class Noise {
public:
    explicit Noise(uint32_t seed) : generator(seed) {}

    // From -1 to 1.
    float Next() { return static_cast<float>(static_cast<int32_t>(NextSeed())) * 0x1p-31f; }
    uint32_t NextSeed() { return static_cast<uint32_t>(generator()); }

private:
    std::mt19937 generator;
};

} // namespace tools::synth
