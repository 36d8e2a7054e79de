/*
 * Moves a box's name and chances in and out and starts the guarantee's banner after them. The
 * header and the chances run on separate animations: the header leaves at once, the chances wait
 * for their delay, and the banner is called when the header has arrived. The ray runs from the
 * moment the chances are fully shown until they are hidden.
 */
#include "game/inventory/loot_boxes/modules/LootBoxDescription.h"

#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/guarantee/LootGuarantee.h"

namespace game {
namespace {

constexpr float TIME_IN = 0.27f;
constexpr float TIME_OUT = 0.18f;
constexpr float CHANCES_SHOW_UP_DELAY = 0.24f;
constexpr float HEADER_HIDDEN_POS_Y = 210;
constexpr float RAY_START_X = -170;
constexpr float RAY_DELTA_X = 340;

} // namespace

void LootBoxDescription::Bind(Fields& fields) {
    fields.Required("rt_header", rt_header);
    fields.Required("rt_chances", rt_chances);
    fields.Required("rt_chancesBgRay", rt_chancesBgRay);
}

void LootBoxDescription::Init() {
    headerPosStd = rt_header->AnchoredPosition();
    tweenHeader.onComplete = [this] {
        // The header's tween also completes after its way out, when the banner must not come back,
        // so the panel's state decides.
        if (panel.IsOnOrShowing()) {
            LootBoxesMenuController::inst->lootGuarantee().ShowUp();
        }
    };
    panel.onShown = [this] { tween_bgRay.Start(); };
    panel.onHidden = [this] { tween_bgRay.Break(); };
    Deact();
}

void LootBoxDescription::ShowUp() {
    PlaceRay(0);
    rt_chances->SetLocalScale(0);
    panel.Show(TIME_IN, Easing::InOutQuad, CHANCES_SHOW_UP_DELAY);
    tweenHeader.Play(Tween::Direction::FORWARD, TIME_IN, Easing::InOutQuad);
}

void LootBoxDescription::HideDown() {
    // Outside the check below, so the banner is told to go even when this description is already
    // off.
    LootBoxesMenuController::inst->lootGuarantee().HideDown();
    if (panel.IsOnOrShowing()) {
        panel.Hide(TIME_OUT, Easing::InOutQuad);
        tweenHeader.Play(Tween::Direction::BACKWARD, TIME_OUT, Easing::InOutQuad);
    }
}

void LootBoxDescription::Deact() {
    tween_bgRay.Break();
    panel.Deact();
}

void LootBoxDescription::PlaceRay(float progress) {
    // Progress 0 puts the ray at x -170, 0.5 at 0 and 1 at 170.
    rt_chancesBgRay->SetAnchoredPosition({RAY_START_X + RAY_DELTA_X * progress, 0});
}

void LootBoxDescription::PlaceHeader(float shown) {
    // Shown 0 gives y 210 and shown 1 the recorded height, while x stays as it was laid out.
    rt_header->SetAnchoredPosition({headerPosStd.x, Lerp(HEADER_HIDDEN_POS_Y, headerPosStd.y, shown)});
}

} // namespace game
