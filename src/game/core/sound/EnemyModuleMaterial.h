#pragma once

namespace game {

// What a breakable part of an enemy sounds like when it is hit or torn off.
enum class EnemyModuleMaterial { METAL, BONE, STONE, PLASTIC };

} // namespace game
