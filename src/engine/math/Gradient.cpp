/*
 * Finds the two stops around a position by binary search, which needs them in ascending order, and
 * blends their colours.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Math.h"

namespace engine {

Color Gradient::Evaluate(float position) const {
    if (stops.empty()) {
        return Color::WHITE;
    }
    // A position on a stop counts as past it, so of stops that share one the last wins.
    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    if (next == stops.begin()) {
        return stops.front().color;
    }
    if (next == stops.end()) {
        return stops.back().color;
    }
    const Stop& previous = *(next - 1);
    return Lerp(previous.color, next->color, InverseLerp(previous.position, next->position, position));
}

} // namespace engine
