#pragma once

namespace game {

// How a small enemy of a herd attacks. A MELEE one must come to the close structure first; a BLASTER may
// fire as soon as the herd is set free.
enum class SmallEnemyType { MELEE, GUNNER, BLASTER };

} // namespace game
