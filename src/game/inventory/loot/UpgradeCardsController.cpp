/*
 * Reads and changes the player's saved card counts, and deals random cards as loot. Counts and
 * pictures are both looked up through SavedUnder, which is what makes the two armour types share
 * one kind.
 */
#include "game/inventory/loot/UpgradeCardsController.h"

#include "game/core/save/PlayerPrefsController.h"

namespace game {
namespace {

EquipType SavedUnder(EquipType type) {
    return type == EquipType::ARMOUR_BOTTOM ? EquipType::ARMOUR_TOP : type;
}

} // namespace

void UpgradeCardsController::Kind::Bind(Fields& fields) {
    fields.Required("name", name);
    fields.Required("picture", picture);
}

int UpgradeCardsController::ConvertEqTypeToUpCardsType(EquipType type) {
    return static_cast<int>(SavedUnder(type));
}

const TexturePtr& UpgradeCardsController::GetUpCardImg(EquipType type) const {
    // The converted type is used directly as an index, so the content's list of kinds must follow
    // the order of EquipType.
    return kinds[ConvertEqTypeToUpCardsType(type)].picture;
}

int UpgradeCardsController::GetUpCardsAmount(EquipType type) const {
    return PlayerPrefsController::GetUpgradeCardsOfEquipType(SavedUnder(type));
}

bool UpgradeCardsController::CheckIfEnoughUpCards(EquipType type, int priceToCheck) const {
    return GetUpCardsAmount(type) >= priceToCheck;
}

void UpgradeCardsController::AddUpCards(EquipType type, int cardsToAdd) {
    PlayerPrefsController::SetUpgradeCardsOfEquipType(SavedUnder(type), GetUpCardsAmount(type) + cardsToAdd);
}

std::vector<Loot> UpgradeCardsController::GenerateLoot(int amount) {
    std::vector<Loot> loot;
    int kind = Random::Range(0, upCardsLength);
    // The kind is drawn again only after a new pile is started, so the first repeat keeps it for
    // good. For 5 cards and draws of 2, 0, 2, the first two cards start piles, and the other three
    // all go to kind 2, which ends with four.
    for (int card = 0; card < amount; ++card) {
        // Each card is saved as it is dealt, so the returned list is for display and must not be
        // added again.
        AddUpCards(static_cast<EquipType>(kind), 1);
        if (const auto pile = std::ranges::find(loot, kind, &Loot::secondaryType); pile != loot.end()) {
            ++pile->quantity;
        } else {
            loot.push_back(OneCardOf(kind));
            kind = Random::Range(0, upCardsLength);
        }
    }
    return loot;
}

Loot UpgradeCardsController::OneCardOf(int kind) const {
    Loot card;
    card.secondaryType = kind;
    card.itemImg = kinds[kind].picture;
    card.itemName = kinds[kind].name;
    return card;
}

} // namespace game
