#pragma once

#include <string>

#include "game/Prelude.h"

// Vectors and colours as the value records print them.

namespace game {

inline std::string ToText(Vec3 vector) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}

inline std::string ToText(Color color) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

} // namespace game
