#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Data;

// A blend of two colours from top to bottom. Content writes [top, bottom], or one colour.
struct ColorPair {
    Color top;
    Color bottom;

    // `height` is 0 at the bottom and 1 at the top.
    Color At(float height) const { return Lerp(bottom, top, height); }
};

void ReadValue(const Data& data, ColorPair& pair);

} // namespace engine
