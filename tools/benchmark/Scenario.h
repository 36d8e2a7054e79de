#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tools {

class Driver;

// Something that the game shows for the first time, played from where the last one ended.
struct FirstSight {
    std::string name;
    std::function<void(Driver&)> play;
};

// A situation in which the game is measured.
struct Scenario {
    std::string name;
    std::string scene; // In place of the game's first scene.
    // Leads from a new save to the first frame that counts. Its time is the start-up time.
    std::function<void(Driver&)> prepare;
    // What is measured. It is played many times over, so it must end where it began.
    std::function<void(Driver&)> round;
    int roundsForMemory = 100;
    // In place of the round: each of these is measured by its slowest frame, which is where a picture,
    // mesh, glyph or shader that was not made in good time would show.
    std::vector<FirstSight> sights;
};

std::vector<Scenario> AllScenarios();

} // namespace tools
