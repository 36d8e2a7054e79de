/*
 * Pays the patrol's coins and plays their effect, which needs the total from before the payment.
 */
#include "game/worldmap/patrol/PatrolEarning_golda.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/currency/EarnedCoinsEffect.h"

namespace game {

void PatrolEarning_golda::Bind(Fields& fields) {
    PatrolEarning::Bind(fields);
    // By default 11 steps are worth 924 coins, and 12 are cut from 1008 to 1000.
    fields.Optional("addGoldaForStep", addGoldaForStep);
    fields.Optional("maxGolda", maxGolda);
}

void PatrolEarning_golda::Claim() {
    const int before = PlayerPrefsController::golda;
    PlayerPrefsController::AddGolda(Amount(), false, false);
    EarnedCoinsEffect::inst->Play({}, before, Amount(), false);
}

} // namespace game
