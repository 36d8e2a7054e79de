/*
 * Opens and closes the popup of the guaranteed item, which Prepare fills beforehand, and tells
 * callers whether a call started anything, so that they can keep the click sound for those cases.
 */
#include "game/inventory/loot_boxes/guarantee/LootGuarantee_ItemScreen.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/items/SpecRows.h"
#include "game/inventory/loot/LootGuaranteeItem.h"

namespace game {

void LootGuarantee_ItemScreen::Bind(Fields& fields) {
    fields.Required("plate", plate);
    fields.Required("closeButton", closeButton);
    fields.Required("specRows", specRows);
    fields.Optional("time_showUp", time_showUp);
    fields.Optional("time_hideDown", time_hideDown);
}

void LootGuarantee_ItemScreen::Init() {
    closeButton->onClick = [this] {
        if (HideDown()) {
            SoundPlayer::inst()->PlayButtonClick();
        }
    };
    Deact();
}

void LootGuarantee_ItemScreen::Prepare(const LootGuaranteeItem& guarantee) {
    plate.Show(guarantee.guarantItem(), guarantee.rarLvl());
    specRows->Show(guarantee.specs());
}

bool LootGuarantee_ItemScreen::Toggle() {
    // Off opens and fully on closes. A popup still on its way in or out ignores the toggle and
    // returns false.
    if (panel.IsOff()) {
        panel.Show(time_showUp, Easing::OutBack);
        return true;
    }
    return panel.IsOn() && HideDown();
}

bool LootGuarantee_ItemScreen::HideDown() {
    // Unlike Toggle, this also turns back a popup that is still opening.
    if (!panel.IsOnOrShowing()) {
        return false;
    }
    panel.Hide(time_hideDown, Easing::InQuad);
    return true;
}

} // namespace game
