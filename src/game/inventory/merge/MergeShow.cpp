/*
 * Plays the merge's effects around the result, in two calls: PlayBuildUp for the merging phase and
 * Present for the finished item. Present starts the swelling, and partway through it Reveal brings
 * in the labels and calls onRevealed. StopMergeEffects returns the result to its resting look.
 */
#include "game/inventory/merge/MergeShow.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/player/items/EquipSlot.h"

namespace game {
namespace {

constexpr float RESULT_GROWTH = 0.43f;
constexpr float REVEAL_AT = 0.6f;
constexpr float ROCK_ANGLE = 5;
constexpr float DONE_VOLUME = 0.85f;

} // namespace

void MergeShow::Bind(Fields& fields) {
    fields.Required("btn_TapToEquip", btn_TapToEquip);
    fields.Required("rt_result", rt_result);
    fields.Required("go_shine", go_shine);
    fields.Required("img_halo", img_halo);
    fields.Required("rt_rarityLabel", rt_rarityLabel);
    fields.Required("text_rarity", text_rarity);
    fields.Required("rt_TapToEquipBtnFX", rt_TapToEquipBtnFX);
    fields.Required("go_tapToEquip", go_tapToEquip);
    fields.Required("go_equipped", go_equipped);
    fields.Required("pe_merging", pe_merging);
    fields.Required("pe_fused", pe_fused);
    fields.Required("pe_sparks_complete", pe_sparks_complete);
    fields.Required("sound_mergeStart", sound_mergeStart);
    fields.Required("sound_mergeOk", sound_mergeOk);
    fields.Required("curve_oscillation", curve_oscillation);
    // The curve is loaded straight into the tween as its easing, so Swell receives the curve's
    // value and not plain progress.
    fields.Required("curve_mSlotResult_upScale", tween_swell.easing);
    fields.Optional("rarityLabelRise", rarityLabelRise);
}

void MergeShow::Init() {
    tween_swell.tweenEvent.emplace([this] { Reveal(); }, REVEAL_AT);
}

void MergeShow::PlayBuildUp() {
    pe_merging->Play();
    SoundPlayer::inst()->PlaySoundFX(sound_mergeStart, 1, 0, 1);
}

// Reads the item's present rarity, so the item must already have been raised when this is called.
void MergeShow::Present(const EquipItem& result) {
    const Color color = result.GetRarityColor(false);
    text_rarity->SetText(result.GetRarityLvlName(false));
    text_rarity->SetColor(color);
    img_halo->SetColor(color);
    img_halo->Owner().SetActive(true);
    go_shine->SetActive(true);
    ShowEquipped(result.SelectedSlot());

    tween_swell.Start();
    tween_rock.Start();
    pe_fused->Play();
    SoundPlayer::inst()->PlaySoundFX(sound_mergeOk, DONE_VOLUME, 0, 1);
}

void MergeShow::ShowEquipped(bool isEquipped) {
    btn_TapToEquip->Owner().SetActive(!isEquipped);
    go_tapToEquip->SetActive(!isEquipped);
    go_equipped->SetActive(isEquipped);
}

void MergeShow::Reveal() {
    rt_rarityLabel->SetActive(true);
    rt_TapToEquipBtnFX->SetActive(true);
    tween_labels.Start();
    // The merging particles started in PlayBuildUp run on through the first part of the swelling
    // and give way to the sparks only here.
    pe_merging->Stop();
    pe_sparks_complete->Play();
    Call(onRevealed);
}

void MergeShow::StopMergeEffects() {
    pe_merging->Stop();
    pe_sparks_complete->Stop();
    // The tweens are broken before scale and angle are reset, so that they do not overwrite the
    // resting pose. Breaking the swelling early also keeps Reveal from bringing the labels back.
    tween_swell.Break();
    tween_labels.Break();
    tween_rock.Break();
    rt_result->SetLocalScale(1);
    rt_result->SetLocalAngles(Vec3(0));
    go_shine->SetActive(false);
    img_halo->Owner().SetActive(false);
    rt_rarityLabel->SetActive(false);
    rt_TapToEquipBtnFX->SetActive(false);
    btn_TapToEquip->Owner().SetActive(false);
}

void MergeShow::PlaceLabels(float shown) {
    // Only the height moves; x stays as laid out. At 0.5 the label has made half its rise and the
    // equip effect has half its size.
    rt_rarityLabel->SetAnchoredPosition({rt_rarityLabel->AnchoredPosition().x, rarityLabelRise * shown});
    rt_TapToEquipBtnFX->SetLocalScale(shown);
}

void MergeShow::Swell(float size) {
    // The result grows from its normal size while the halo grows from nothing: a size of 0 gives 1
    // and 0, 0.5 gives 1.215 and 0.5, and 1 gives 1.43 and 1.
    rt_result->SetLocalScale(1 + RESULT_GROWTH * size);
    img_halo->Owner().SetLocalScale(size);
}

void MergeShow::Rock(float progress) {
    // Curve values of 1 and -1 tilt the result by 5 degrees to either side.
    rt_result->SetLocalAngles({0, 0, ROCK_ANGLE * curve_oscillation.Evaluate(progress)});
}

} // namespace game
