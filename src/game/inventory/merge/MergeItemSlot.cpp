/*
 * Shows one item in a merge slot and plays its part in the merge animation. StartMergingFX starts
 * the shake, whose end starts the return to rest and, for an incoming slot, the crumbling. Init
 * connects these steps, so it has to run before a merge starts. The look and the stored item are
 * separate: crumbling empties the look, while itemToMerge keeps its answer until Clear or the next
 * SetItem.
 */
#include "game/inventory/merge/MergeItemSlot.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/player/items/EquipSlotsController.h"

namespace game {
namespace {

constexpr float ONE_DIGIT_FONT_SIZE = 24;
constexpr float TWO_DIGIT_FONT_SIZE = 20;
constexpr float SELECT_VOLUME = 0.5f;

constexpr float MAX_TILT = 5;
constexpr float MAX_OFFSET = 1.5f;
constexpr float SHAKES = 10;
constexpr float SIDEWAYS_SHAKES = 8;
constexpr float LAST_PARTICLE_SPEED = 3;
constexpr float CRUMBLED_AT = 0.75f;

} // namespace

void MergeItemSlot::Bind(Fields& fields) {
    fields.Optional("resulting", resulting);
    fields.Optional("releaseBtn", releaseBtn);
    fields.Required("rt_wrapper", rt_wrapper);
    fields.Required("img_itemBg", img_itemBg);
    fields.Required("go_empty", go_empty);
    fields.Required("img_itemRender", img_itemRender);
    fields.Required("txt_itemLvl", txt_itemLvl);
    fields.Required("pe_selected", pe_selected);
    fields.Optional("pe_disintegration", pe_disintegration);
    fields.Optional("sound_selectedInSlot", sound_selectedInSlot);
    fields.Required("color_emptyItemBg", color_emptyItemBg);
    fields.Required("curve_oscillation", curve_oscillation);
    fields.Optional("curve_scaleOut", curve_scaleOut);
    // SetItem and the crumbling use these two without a null check when the slot is not the
    // resulting one.
    fields.Check(resulting || (releaseBtn && pe_disintegration),
                 "an incoming slot needs releaseBtn and pe_disintegration");
}

void MergeItemSlot::Init() {
    tween_shake.onComplete = [this] { EndShake(); };
    // Running backward, the tween hands EndShake's callback a value that falls from 1 to 0, the
    // share of the sway that is left.
    tween_flatRestore.direction = Tween::Direction::BACKWARD;
    tween_disintegration.tweenEvent.emplace(
        [this] {
            // Happens three quarters of the way through the crumble. The tween runs on to its end,
            // but by then the picture it shrinks is switched off.
            LookEmpty();
            pe_disintegration->Play();
        },
        CRUMBLED_AT);
}

void MergeItemSlot::SetItem(EquipItem& newItem) {
    item = &newItem;
    const int level = item->currUpgradeLevel();
    txt_itemLvl->Owner().SetActive(true);
    txt_itemLvl->SetText(std::to_string(level));
    // Level 9 still gets size 24; level 10 gets 20, so that two digits take less room.
    txt_itemLvl->SetFontSize(level < 10 ? ONE_DIGIT_FONT_SIZE : TWO_DIGIT_FONT_SIZE);
    go_empty->SetActive(false);
    // The result slot passes true and so shows the colour of the next rarity; an incoming slot
    // shows the item's present one.
    img_itemBg->SetColor(item->GetRarityColor(resulting));
    img_itemRender->SetEnabled(true);
    img_itemRender->SetPicture(item->ItemPicture());
    // A crumble left from an earlier merge would shrink the new picture and then empty the slot,
    // so it is broken before the scale is reset.
    tween_disintegration.Break();
    img_itemRender->Owner().SetLocalScale(1);
    if (!resulting) {
        releaseBtn->Owner().SetActive(true);
        TogglePE_selected(true);
        item->Owner().SetActive(false);
        SoundPlayer::inst()->PlaySoundFX(sound_selectedInSlot, SELECT_VOLUME, 0, 1);
    }
    Bounce();
}

// The card that SetItem deactivated is not brought back here; that is left to the caller.
void MergeItemSlot::Clear() {
    item = nullptr;
    LookEmpty();
}

void MergeItemSlot::LookEmpty() {
    txt_itemLvl->Owner().SetActive(false);
    go_empty->SetActive(true);
    img_itemBg->SetColor(color_emptyItemBg);
    img_itemRender->SetEnabled(false);
    TogglePE_selected(false);
    if (releaseBtn) {
        releaseBtn->Owner().SetActive(false);
    }
}

void MergeItemSlot::TogglePE_selected(bool enabled) {
    // Shake speeds the particles up to 3, so each switch on or off returns them to normal speed.
    pe_selected->SetSimulationSpeed(1);
    enabled ? pe_selected->Play() : pe_selected->StopAndClear();
}

void MergeItemSlot::Squash(float progress) {
    const float stretch = EquipSlotsController::Stretch(progress);
    // Width loses what height gains: a stretch of 0.1 gives 0.9 by 1.1.
    rt_wrapper->SetLocalScale({1 - stretch, 1 + stretch, 1});
}

void MergeItemSlot::StartMergingFX(float delay) {
    tween_shake.Start(delay);
    if (releaseBtn) {
        // Hidden at once, even if the shake is delayed, so that the item cannot be released by
        // this button during the merge.
        releaseBtn->Owner().SetActive(false);
    }
}

void MergeItemSlot::Shake(float progress) {
    // The curve is read from 0 to 10 here and from 0 to 8 for the sideways part, so the two drift
    // out of step: halfway through they are at 5 and 4. A curve value of 1 means 5 degrees of tilt
    // and an offset of 1.5.
    const float swing = curve_oscillation.Evaluate(SHAKES * progress);
    const float sideways = curve_oscillation.Evaluate(SIDEWAYS_SHAKES * progress);
    Sway(swing * MAX_TILT, Vec2(sideways, swing) * MAX_OFFSET);
    pe_selected->SetSimulationSpeed(Lerp(1.0f, LAST_PARTICLE_SPEED, progress));
}

void MergeItemSlot::EndShake() {
    const float tilt = Tween::GetRotation(*rt_wrapper).z;
    const Vec2 offset = rt_wrapper->AnchoredPosition();
    // The pose at the end of the shake is captured by value, and each update scales that same
    // pose. A tilt of 4 degrees is 2 when half is left.
    tween_flatRestore.onUpdate = [this, tilt, offset](float left) { Sway(tilt * left, offset * left); };
    tween_flatRestore.Start();
    if (resulting) {
        TogglePE_selected(false);
    } else {
        tween_disintegration.Start();
    }
    // Called while the return to rest and the crumbling are still under way, not after them.
    Call(onShakeEnd);
}

void MergeItemSlot::Sway(float tilt, Vec2 offset) {
    rt_wrapper->SetLocalAngles({0, 0, tilt});
    rt_wrapper->SetAnchoredPosition(offset);
}

void MergeItemSlot::Crumble(float progress) {
    img_itemRender->Owner().SetLocalScale(curve_scaleOut.Evaluate(progress));
}

} // namespace game
