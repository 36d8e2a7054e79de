#pragma once

#include "game/Prelude.h"

namespace game {

// A whole number with a float, such as an animation trigger and how long it lasts. In content: [x, y].
struct Vector2IntFloat {
    int x = 0;
    float y = 0;

    Vector2IntFloat operator+(Vector2IntFloat other) const { return {x + other.x, y + other.y}; }
    Vector2IntFloat operator-(Vector2IntFloat other) const { return {x - other.x, y - other.y}; }
    Vector2IntFloat operator*(Vector2IntFloat other) const { return {x * other.x, y * other.y}; }
    bool operator==(const Vector2IntFloat&) const = default;

    std::string ToString() const { return fmt::format("color x: {} color y: {}", x, y); }
};

inline void ReadValue(const Data& data, Vector2IntFloat& pair) {
    const std::span<const Data> items = ReadItems(data, 2, 2);
    pair = {Fields::Read<int>(items[0]), Fields::Read<float>(items[1])};
}

} // namespace game
