/*
 * Fills a tile with an item's picture and its rarity's colour, taken from the shared item pools.
 * The background and picture are required, while captions that the content leaves out are skipped.
 */
#include "game/inventory/loot_boxes/ItemPlate.h"

#include "game/player/items/EquipTypePoolsController.h"

namespace game {

void ItemPlate::Bind(Fields& fields) {
    fields.Required("background", background);
    fields.Required("picture", picture);
    fields.Optional("name", name);
    fields.Optional("rarity", rarity);
    fields.Optional("bracketed", bracketed);
}

// The rarity comes from the caller and not from the item, so a catalogue model can be shown at the
// rarity it will be given.
void ItemPlate::Show(const EquipItem& item, int rarLvl) const {
    const EquipTypePoolsController& pools = *EquipTypePoolsController::inst;
    background->SetColor(pools.Get_Rarity_Color(rarLvl));
    picture->SetPicture(item.ItemPicture());
    if (name) {
        name->SetText(item.Name());
    }
    if (rarity) {
        const std::string rarityName = pools.Get_Rarity_Name(rarLvl);
        rarity->SetText(bracketed ? "(" + rarityName + ")" : rarityName);
        rarity->SetColor(pools.Get_Rarity_Color(rarLvl));
    }
}

} // namespace game
