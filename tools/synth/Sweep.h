#pragma once

#include <vector>

namespace engine {
class Data;
}

namespace tools::synth {

// A value that moves while a layer sounds. Between two positive points it moves by equal ratios,
// as pitch and brightness are heard; otherwise in a straight line.
class Sweep {
public:
    struct Point {
        float time;
        float value;
    };

    Sweep(float constant = 0);
    // Values spread evenly over however long the layer lasts.
    static Sweep Spread(const std::vector<float>& values);
    // Values at given seconds, in rising order. The last one holds.
    static Sweep Timed(std::vector<Point> points);

    float At(float time, float length) const;

private:
    std::vector<Point> points;
    bool timesAreFractions = false;
};

// Reads `440`, `A4`, `[900, 300, 80]` (spread) or `[900, 300@0.05, 80@0.4]` (timed).
void ReadValue(const engine::Data& data, Sweep& sweep);

} // namespace tools::synth
