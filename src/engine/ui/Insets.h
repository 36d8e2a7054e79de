#pragma once

#include "engine/math/Rect.h"

namespace engine {

class Data;

// A distance from each side of a rectangle. Content writes one number, [x, y] or [left, bottom, right, top].
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }
    Rect Grow(const Rect& rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }
};

void ReadValue(const Data& data, Insets& insets);

} // namespace engine
