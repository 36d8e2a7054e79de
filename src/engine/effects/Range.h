#pragma once

#include <array>

#include "engine/data/Fields.h"
#include "engine/math/Random.h"

namespace engine {

// Two ends that each particle draws its own value between. Content writes one value or a list of two.
template <class T>
struct Range {
    Range(T both = {}) : from(both), to(both) {}
    Range(T from, T to) : from(from), to(to) {}

    T Draw() const { return Lerp(from, to, Random::Effects().Value()); }

    T from;
    T to;
};

inline void ReadValue(const Data& data, Range<float>& range) {
    const Vec2 ends = Fields::Read<Vec2>(data);
    range = {ends.x, ends.y};
}

inline void ReadValue(const Data& data, Range<Color>& range) {
    // A list with a number in it is one colour: ["#fff", 0.5] or [1, 0.5, 0].
    const bool isPair = data.IsList() && data.Items().size() == 2 && !data.Items()[1].IsNumber();
    if (isPair) {
        const auto ends = Fields::Read<std::array<Color, 2>>(data);
        range = {ends[0], ends[1]};
    } else {
        range = Fields::Read<Color>(data);
    }
}

} // namespace engine
