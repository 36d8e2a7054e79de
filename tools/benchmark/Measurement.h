#pragma once

namespace tools {

struct Scenario;

// Plays the scenario and prints a "scenario.name value unit" line for each figure. Start-up time and
// memory are the whole process's, so a process measures one scenario.
void Measure(const Scenario& scenario);

} // namespace tools
