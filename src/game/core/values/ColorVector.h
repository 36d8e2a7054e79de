/*
 * Treats a fixed number of colours as one value with arithmetic by component. The operators lead
 * to Zip, which combines the colours at matching places into a new vector and leaves its operands
 * alone.
 */
#pragma once

#include <array>
#include <functional>

#include "game/core/values/ValueText.h"

namespace game {

// A few colours that are added, scaled and blended together. In content: a list of that many colours.
template <size_t SIZE>
struct ColorVector {
    std::array<Color, SIZE> colors;

    Color x() const { return colors[0]; }
    Color y() const { return colors[1]; }
    // std::get checks the index while compiling, so calling this on a vector of two colours does
    // not build.
    Color z() const { return std::get<2>(colors); }
    Color w() const { return std::get<3>(colors); }

    // A signed difference by channel, not a length; colours after the second play no part.
    Color ColorDistance() const { return y() - x(); }
    static ColorVector Lerp(const ColorVector& a, const ColorVector& b, float t) {
        // Qualified, because the bare name would find this member itself.
        return engine::Lerp(a, b, t);
    }

    ColorVector operator+(const ColorVector& other) const { return Zip(other, std::plus()); }
    ColorVector operator-(const ColorVector& other) const { return Zip(other, std::minus()); }
    ColorVector operator*(const ColorVector& other) const { return Zip(other, std::multiplies()); }
    ColorVector operator*(float factor) const {
        // Zipped with itself only to visit each colour; the second argument is ignored.
        return Zip(*this, [factor](Color color, Color) { return color * factor; });
    }
    ColorVector operator/(float divisor) const { return *this * (1 / divisor); }
    friend ColorVector operator*(float factor, const ColorVector& vector) { return vector * factor; }

    bool operator==(const ColorVector& other) const {
        return std::ranges::equal(colors, other.colors, [](Color a, Color b) {
            // Alpha counts too. Nearness does not carry over: two vectors may both equal a third
            // and still differ from each other.
            return IsNear(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a));
        });
    }

    std::string ToString() const {
        std::string text;
        for (size_t i = 0; i < SIZE; ++i) {
            // The letters name four places, so SIZE must not exceed 4 here.
            text += fmt::format("{}color {}: {}", i > 0 ? " " : "", "xyzw"[i], ToText(colors[i]));
        }
        return text;
    }

    friend void ReadValue(const Data& data, ColorVector& vector) { Fields::Read(data, vector.colors); }

private:
    template <class Operation>
    ColorVector Zip(const ColorVector& other, Operation operation) const {
        ColorVector result;
        std::ranges::transform(colors, other.colors, result.colors.begin(), operation);
        return result;
    }
};

using Vector2Color = ColorVector<2>;
using Vector3Color = ColorVector<3>;
using Vector4Color = ColorVector<4>;

} // namespace game
