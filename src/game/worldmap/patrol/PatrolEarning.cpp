/*
 * Keeps one reward's step count in the save, with a copy in memory. Each change goes through
 * Store, which writes it and then has EnsureQuantity read it back, clamp it and refresh the tile.
 */
#include "game/worldmap/patrol/PatrolEarning.h"

#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {

void PatrolEarning::Bind(Fields& fields) {
    fields.Required("patrolEarningID", patrolEarningID);
    fields.Required("maxQuantity", maxQuantity);
    fields.Required("textQuantity", textQuantity);
}

void PatrolEarning::EnsureQuantity() {
    earned = std::clamp(PlayerPrefsController::GetPatrolEarningIDquantity(patrolEarningID), 0, maxQuantity);
    textQuantity->SetText(AmountText());
    Owner().SetActive(earned > 0);
}

void PatrolEarning::AddQuantity(int add) {
    // Callers may pass a zero or negative difference, which changes nothing.
    if (add > 0 && earned < maxQuantity) {
        Store(std::min(earned + add, maxQuantity));
    }
}

void PatrolEarning::Store(int quantity) {
    PlayerPrefsController::SetPatrolEarningIDquantity(patrolEarningID, quantity);
    EnsureQuantity();
}

} // namespace game
