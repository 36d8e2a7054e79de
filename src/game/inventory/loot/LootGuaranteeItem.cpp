/*
 * Keeps a promised item and a countdown for one type of box. The item's ID and the count live in
 * the player's saved data, while the announced model is only looked up from them. Each opened box
 * lowers the count, and reaching zero pays the item out and starts the next round.
 */
#include "game/inventory/loot/LootGuaranteeItem.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/player/items/EquipTypePoolsController.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

EquipItem* RandomModel() {
    const auto& models = EquipTypePoolsController::inst->itemsPrefabs();
    return models[Random::Range(0, static_cast<int>(models.size()))];
}

EquipItem* FindModel(int baseID) {
    const auto& models = EquipTypePoolsController::inst->itemsPrefabs();
    const auto found =
        std::ranges::find(models, baseID, [](EquipItem* model) { return model->GetUniqueID(); });
    return found == models.end() ? nullptr : found->Get();
}

} // namespace

void LootGuaranteeItem::Bind(Fields& fields) {
    fields.Required("rarLvl", rarity);
    fields.Optional("steps", steps);
    fields.Check(rarity > 0 && steps > 0, "rarLvl and steps count from 1");
}

void LootGuaranteeItem::CheckAndPrepareGuarantee() {
    // A count of zero or less starts a new round, and the ID and count are saved together so that
    // a later lookup finds the same promise.
    if (stepsLeft() <= 0) {
        announced = RandomModel();
        Prefs::SetGuaranteeItemIDforLBtype(lootBoxType, announced->GetUniqueID());
        Prefs::SetGuaranteeStepsLeftForLBtype(lootBoxType, steps);
        return;
    }
    // The stand-in for an item that has left the catalogue is not saved.
    EquipItem* saved = FindModel(Prefs::GetGuaranteeItemIDforLBtype(lootBoxType));
    announced = saved ? saved : RandomModel();
}

std::vector<Loot> LootGuaranteeItem::TryGetGuarantee() {
    if (!announced) {
        CheckAndPrepareGuarantee();
    }
    // With 10 steps, nine boxes take the count from 10 to 1 and give nothing here; the tenth makes
    // it 0 and pays.
    Prefs::SetGuaranteeStepsLeftForLBtype(lootBoxType, stepsLeft() - 1);
    if (stepsLeft() > 0) {
        return {};
    }
    std::vector<Loot> loot = EquipTypePoolsController::inst->GenerateLoot(announced, rarity, true);
    // Must follow GenerateLoot, because it replaces the announced model that was just paid out.
    CheckAndPrepareGuarantee();
    return loot;
}

int LootGuaranteeItem::stepsLeft() const {
    return Prefs::GetGuaranteeStepsLeftForLBtype(lootBoxType);
}

const EquipItem& LootGuaranteeItem::guarantItem() const {
    // Needs an earlier CheckAndPrepareGuarantee, as nothing is announced before it.
    return *announced;
}

std::vector<EquipmentSpec> LootGuaranteeItem::specs() const {
    // The list is a copy, so setting up the previews does not replace the entries of the
    // catalogue's item.
    std::vector<EquipmentSpec> previews = announced->Specs();
    for (EquipmentSpec& spec : previews) {
        spec.Init({}, rarity, false);
    }
    return previews;
}

} // namespace game
