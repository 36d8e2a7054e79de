#pragma once

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/values/FightTypes.h"

namespace game {

// The enemies of the two lessons hold back their hard attack until the lessons are over.
inline DamageType SpareBeginners(DamageType chosen) {
    return chosen == DamageType::HARD && PlayerPrefsController::level <= 2 ? DamageType::SIMPLE : chosen;
}

} // namespace game
