/*
 * Opens the customization menu on a click, provided that the lessons allow it and the item screen
 * is off. The badge starts hidden and does not follow the unseen skins by itself:
 * CheckNotification has to be called to bring it up to date.
 */
#include "game/inventory/customization/SprayBtn.h"

#include "game/core/lessons/Lessons.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/inventory/items/EquipItemScreen.h"

namespace game {

void SprayBtn::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("go_notification", go_notification);
}

void SprayBtn::Init() {
    inst = this;
    button->onClick = [] {
        if (Lessons::inst->SprayBtn_CanClick() && EquipItemScreen::inst->flowChecker().IsOff()) {
            CustomizationMenu::inst->ShowUp();
        }
    };
    DeactNotification();
}

void SprayBtn::CheckNotification() {
    go_notification->SetActive(CustomizationMenu::inst->HasAtLeastOneUnseenSkin());
}

} // namespace game
