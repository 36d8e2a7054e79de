#pragma once

namespace game {

// The boss's attacks, each with its own wind-up, blow and sound. A boss's content lists those it may choose.
enum class EnemyBossAttackType { COMBO, CONTINUING, CHARGED_UNAVOIDABLE, COUNTER, TAIL_BLOW, FIRE_BREATH };

} // namespace game
