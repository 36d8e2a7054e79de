#pragma once

namespace game {

enum class EnemyBossAttackType { COMBO, CONTINUING, CHARGED_UNAVOIDABLE, COUNTER, TAIL_BLOW, FIRE_BREATH };

} // namespace game
