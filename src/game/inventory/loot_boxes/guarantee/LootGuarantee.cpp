/*
 * Fills and animates the banner that announces a guaranteed item. ShowUp asks the menu's current
 * buy module for its guarantee, hands that to the banner and to the item popup, and then starts
 * the panel. The panel's callbacks do the rest: OnShown starts the particles and the bouncing
 * text, and the hidden callback switches off the banner and the popup. Init has to run before
 * ShowUp, since it records where the text rests and sets those callbacks.
 */
#include "game/inventory/loot_boxes/guarantee/LootGuarantee.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot/LootGuaranteeItem.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/guarantee/LootGuarantee_ItemScreen.h"
#include "game/inventory/loot_boxes/modules/LootBoxSubMenu.h"
#include "game/player/items/EquipSlotsController.h"

namespace game {
namespace {

constexpr float TIME_IN = 0.27f;
constexpr float TIME_OUT = 0.18f;
constexpr float SHOW_UP_DELAY = 0.08f;
constexpr float POS_Y_ELASTIC_DELTA = 4;
constexpr float BOX_QUANT_LEFT_GROWTH = 0.14f;

} // namespace

void LootGuarantee::Bind(Fields& fields) {
    fields.Required("banner", banner);
    fields.Required("plate", plate);
    fields.Required("tmp_boxQuantLeft", tmp_boxQuantLeft);
    fields.Required("itemScreen", itemScreen);
    fields.Required("rt_guaranteeTxt", rt_guaranteeTxt);
    fields.Required("rt_star", rt_star);
    fields.Required("pe_box", pe_box);
}

void LootGuarantee::Init() {
    itemScreen->Init();
    posStd_guaranteeTxt = rt_guaranteeTxt->AnchoredPosition();
    banner->onClick = [this] { OnBannerClicked(); };
    panel.onShown = [this] { OnShown(); };
    panel.onHidden = [this] {
        SetEnabled_banner(false);
        itemScreen->Deact();
    };
    SetEnabled_banner(false);
    panel.Deact();
}

// Stops the effects whichever way it switches, so anything that should run has to be started after
// this call, as ShowUp does.
void LootGuarantee::SetEnabled_banner(bool enabled) {
    tween_txtBounce.Break();
    tween_starRot.Break();
    tween_boxQuantLeft.Break();
    pe_box->Stop();
    banner->Owner().SetActive(enabled);
}

// Without a guarantee the banner and panel go off at once, with no hiding animation, because there
// is nothing to show on the way out.
void LootGuarantee::ShowUp() {
    itemScreen->Deact();
    const LootGuaranteeItem* guarantee = LootBoxesMenuController::inst->currBuyModule()->lootGuaranteeItem();
    if (!guarantee) {
        SetEnabled_banner(false);
        panel.Deact();
        return;
    }
    SetEnabled_banner(true);
    itemScreen->Prepare(*guarantee);
    plate.Show(guarantee->guarantItem(), guarantee->rarLvl());
    tmp_boxQuantLeft->SetText(std::to_string(guarantee->stepsLeft()));
    Owner().SetLocalScale(0);
    // The loops were broken off wherever they stood, so the text, the star and the number go back
    // to rest before they run again.
    rt_guaranteeTxt->SetAnchoredPosition(posStd_guaranteeTxt);
    rt_star->SetLocalAngles({0, 0, 0});
    tmp_boxQuantLeft->Owner().SetLocalScale(1);
    tween_boxQuantLeft.Start();
    tween_starRot.Start();
    panel.Show(TIME_IN, Easing::InOutQuad, SHOW_UP_DELAY);
}

void LootGuarantee::OnShown() {
    pe_box->Play();
    tween_txtBounce.Start(FX_DELAY);
}

void LootGuarantee::Breathe(float progress) {
    // Progress 0 gives scale 1, 0.5 gives 1.07 and 1 gives 1.14.
    tmp_boxQuantLeft->Owner().SetLocalScale(1 + BOX_QUANT_LEFT_GROWTH * progress);
}

void LootGuarantee::BounceText(float progress) {
    // The offset counts from the recorded resting place and not from where the text is now, so
    // repeated bounces don't add up to a drift.
    rt_guaranteeTxt->SetAnchoredPosition(
        posStd_guaranteeTxt + Vec2(0, POS_Y_ELASTIC_DELTA * EquipSlotsController::Bounce(progress)));
}

void LootGuarantee::HideDown() {
    // A banner that is off or already leaving is passed over, so a second call doesn't start the
    // hiding again.
    if (panel.IsOnOrShowing()) {
        panel.Hide(TIME_OUT, Easing::InOutQuad);
        HideItemScreen();
    }
}

void LootGuarantee::HideItemScreen() {
    itemScreen->HideDown();
}

void LootGuarantee::OnBannerClicked() {
    // The click sounds only if the popup really began to open or close.
    if (LootBoxesMenuController::inst->CanClick() && itemScreen->Toggle()) {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

} // namespace game
