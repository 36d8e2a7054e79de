#pragma once

namespace game {

// The look of the reticle: for a fist, a gun or a sword.
enum class ScopeMode { DEFAULT, SHARP, SWORD };

} // namespace game
