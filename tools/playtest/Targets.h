#pragma once

#include <string_view>

#include "engine/math/Math.h"

// A target is a node's name or path, a visible text, or "x,y" in screen pixels from the bottom left.

namespace tools {

// Where a press reaches the target. Throws PlaytestError if it is absent, hidden, covered or off screen.
engine::Vec2 LocateTarget(std::string_view target);

bool IsTargetVisible(std::string_view target);

} // namespace tools
