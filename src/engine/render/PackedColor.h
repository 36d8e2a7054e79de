#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

// A colour in four bytes, as vertices and bitmaps store it.
using PackedColor = glm::u8vec4;

inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

inline Vec4 Premultiplied(Color color) {
    return Vec4(Rgb(color), 1) * glm::clamp(color.a, 0.f, 1.f);
}

inline PackedColor Pack(Vec4 color) {
    return PackedColor(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
}

} // namespace engine
