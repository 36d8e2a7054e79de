#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A colour with straight alpha. Channels are nominally 0..1; a glow may exceed 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;

    // Reads "#rgb", "#rrggbb" or "#rrggbbaa", with or without the "#".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

} // namespace engine
