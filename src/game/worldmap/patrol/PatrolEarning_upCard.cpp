/*
 * Adds the earned cards to the player's and writes the amount on the popup's element now, because
 * the patrol's restart will set the count to zero.
 */
#include "game/worldmap/patrol/PatrolEarning_upCard.h"

#include "game/inventory/loot/UpgradeCardsController.h"
#include "game/ui/popups/Income_receivedElement.h"

namespace game {

void PatrolEarning_upCard::Bind(Fields& fields) {
    PatrolEarning::Bind(fields);
    fields.Required("equipTypeUpCard", equipTypeUpCard);
    fields.Required("incomeElement", element);
}

void PatrolEarning_upCard::Claim() {
    UpgradeCardsController::inst->AddUpCards(equipTypeUpCard, Amount());
    element->SetAmountText(AmountText());
}

} // namespace game
