#pragma once

#include "engine/math/Math.h"

namespace engine {

// How far a bone is from its rest pose. All zero is at rest, so offsets can be added, scaled and blended.
// Angles are blended as written, which lets a clip spin a bone any number of times.
struct BoneOffset {
    Vec3 move{0};
    Vec3 turn{0};
    Vec3 grow{0}; // The scale factor minus 1.

    BoneOffset operator+(const BoneOffset& other) const {
        return {move + other.move, turn + other.turn, grow + other.grow};
    }
    BoneOffset operator-(const BoneOffset& other) const {
        return {move - other.move, turn - other.turn, grow - other.grow};
    }
    BoneOffset operator*(float factor) const { return {move * factor, turn * factor, grow * factor}; }

    BoneOffset Mirrored() const { return {move * Vec3(-1, 1, 1), turn * Vec3(1, -1, -1), grow}; }
};

} // namespace engine
