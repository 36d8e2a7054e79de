#pragma once

namespace tools {

struct Scenario;
class Floor;

// Plays the scenario and prints a "scenario.name value unit" line for each figure, with the frames' ratio to
// the floor when one is given. Start-up time and memory are the whole process's, so a process measures one
// scenario.
void Measure(const Scenario& scenario, const Floor& floor);

} // namespace tools
