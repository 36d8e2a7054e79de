#pragma once

#include <string>

namespace game {

// An amount as the counters show it: 999, 1.2k, 123.4k, 1.2M. Digits are cut, never rounded.
std::string CompactAmount(int amount);

// A counter's reading on its way up, held within the range of an int.
int RunningTotal(int before, int added);

} // namespace game
