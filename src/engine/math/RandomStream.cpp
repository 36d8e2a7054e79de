/*
 * Draws 64-bit numbers from one running state and shapes them into ints, floats and points. Each
 * draw advances the state, so the number and order of draws are part of what a seed reproduces.
 */
#include "engine/math/RandomStream.h"

namespace engine {

// SplitMix64: every seed, zero included, starts a good sequence.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    // 64 bits hold the full int range without overflow. A negative span counts down: bounds 5 and
    // 2 give 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, so the fraction reaches both 0 and 1; the clamp catches
    // rounding in Lerp.
    constexpr uint32_t STEPS = (1 << 24) - 1;
    const float fraction = static_cast<float>(Next() & STEPS) / STEPS;
    return std::clamp(Lerp(min, max, fraction), std::min(min, max), std::max(min, max));
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * PI);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
    // centre.
    return direction * std::cbrt(Value());
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * PI);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

} // namespace engine
