#pragma once

#include <string>

#include "engine/math/Math.h"

namespace tools {

// The bare cost of drawing a fight: a separate program that draws the style sketch's fight as a few static
// draws and prints its frame time. A time of the game means little on a shared machine; its ratio to this
// one, drawn in the same minutes, is what the budgets are judged by.
class Floor {
public:
    // An empty program leaves the floor out.
    explicit Floor(std::string program) : program(std::move(program)) {}

    bool IsGiven() const { return !program.empty(); }
    // Milliseconds for a frame of that width, twice as high. Throws when the program fails.
    double Draw(int width) const;

private:
    std::string program;
};

} // namespace tools
