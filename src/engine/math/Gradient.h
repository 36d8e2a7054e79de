#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A colour that changes along a number, usually 0..1, and holds its end colours beyond its stops.
class Gradient {
public:
    struct Stop {
        float position = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Stop> stopsInOrder) : stops(std::move(stopsInOrder)) {}

    // A gradient without stops is white.
    Color Evaluate(float position) const;

    bool IsEmpty() const { return stops.empty(); }
    const std::vector<Stop>& Stops() const { return stops; }

private:
    std::vector<Stop> stops;
};

} // namespace engine
