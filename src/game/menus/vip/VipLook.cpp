/*
 * Switches the VIP cell of each of the three customization kinds on or off as one set.
 */
#include "game/menus/vip/VipLook.h"

#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationMenu.h"

namespace game {
namespace {

constexpr int DEFAULT_OUTFIT = 0;

void PutOn(CustomizationCell& cell) {
    if (!cell.IsUnlocked()) {
        cell.SetAsUnlocked(false, true);
    }
    if (!cell.IsEquipped()) {
        cell.EquipModule(true);
    }
}

void TakeOff(CustomizationCell& cell) {
    // The default outfit goes on before the VIP one is locked, so that a locked item is not left
    // equipped. If the player wears something else, that stays on.
    if (cell.IsEquipped()) {
        CustomizationMenu::inst->GetCell(cell.customizationType(), DEFAULT_OUTFIT)->EquipModule(true);
    }
    cell.SetAsLocked(true);
}

} // namespace

void SetVipSkinsTemp(bool activate) {
    for (const auto kind : {CustomizationType::FACE, CustomizationType::ATTACH, CustomizationType::COLOR}) {
        (activate ? PutOn : TakeOff)(CustomizationMenu::inst->GetSubscriptionCell(kind));
    }
}

} // namespace game
