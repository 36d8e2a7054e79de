#include "game/inventory/loot_boxes/guarantee/LootGuarantee.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot/LootGuaranteeItem.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/guarantee/LootGuarantee_ItemScreen.h"
#include "game/inventory/loot_boxes/modules/LootBoxSubMenu.h"

namespace game {
namespace {

constexpr float TIME_IN = 0.27f;
constexpr float TIME_OUT = 0.18f;
constexpr float SHOW_UP_DELAY = 0.08f;

} // namespace

void LootGuarantee::Bind(Fields& fields) {
    fields.Required("banner", banner);
    fields.Required("plate", plate);
    fields.Required("tmp_boxQuantLeft", tmp_boxQuantLeft);
    fields.Required("itemScreen", itemScreen);
}

void LootGuarantee::Init() {
    itemScreen->Init();
    banner->onClick = [this] { OnBannerClicked(); };
    panel.Deact();
}

void LootGuarantee::ShowUp() {
    itemScreen->Deact();
    const LootGuaranteeItem* guarantee = LootBoxesMenuController::inst->currBuyModule()->lootGuaranteeItem();
    if (!guarantee) {
        panel.Deact();
        return;
    }
    itemScreen->Prepare(*guarantee);
    plate.Show(guarantee->guarantItem(), guarantee->rarLvl());
    tmp_boxQuantLeft->SetText(std::to_string(guarantee->stepsLeft()));
    Owner().SetLocalScale(0);
    panel.Show(TIME_IN, Easing::InOutQuad, SHOW_UP_DELAY);
}

void LootGuarantee::HideDown() {
    if (panel.IsOnOrShowing()) {
        panel.Hide(TIME_OUT, Easing::InOutQuad);
        HideItemScreen();
    }
}

void LootGuarantee::HideItemScreen() {
    itemScreen->HideDown();
}

void LootGuarantee::OnBannerClicked() {
    if (LootBoxesMenuController::inst->CanClick() && itemScreen->Toggle()) {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

} // namespace game
