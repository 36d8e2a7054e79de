/*
 * Shows one card kind with a running total: Prepare sets the kind and starts the sum afresh, and
 * AddQuantity adds to it and rewrites the label.
 */
#include "game/inventory/loot_boxes/results/LootedListUpCard.h"

namespace game {

void LootedListUpCard::Bind(Fields& fields) {
    fields.Required("img_render", img_render);
    fields.Required("text_name", text_name);
    fields.Required("text_xQuant", text_xQuant);
}

void LootedListUpCard::Prepare(const Loot& loot) {
    Owner().SetActive(true);
    kind = loot.secondaryType;
    img_render->SetPicture(loot.itemImg);
    text_name->SetText(loot.itemName);
    // A reused row must drop its old sum.
    quantity = 0;
    AddQuantity(loot.quantity);
}

void LootedListUpCard::AddQuantity(int quantityToAdd) {
    quantity += quantityToAdd;
    text_xQuant->SetText(fmt::format("x{}", quantity));
}

} // namespace game
