#include "game/inventory/loot_boxes/modules/LootBoxDescription.h"

#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/guarantee/LootGuarantee.h"

namespace game {
namespace {

constexpr float TIME_IN = 0.27f;
constexpr float TIME_OUT = 0.18f;
constexpr float CHANCES_SHOW_UP_DELAY = 0.24f;
constexpr float HEADER_HIDDEN_POS_Y = 210;

} // namespace

void LootBoxDescription::Bind(Fields& fields) {
    fields.Required("rt_header", rt_header);
    fields.Required("rt_chances", rt_chances);
}

void LootBoxDescription::Init() {
    headerPosStd = rt_header->AnchoredPosition();
    tweenHeader.onComplete = [this] {
        if (panel.IsOnOrShowing()) {
            LootBoxesMenuController::inst->lootGuarantee().ShowUp();
        }
    };
    Deact();
}

void LootBoxDescription::ShowUp() {
    rt_chances->SetLocalScale(0);
    panel.Show(TIME_IN, Easing::InOutQuad, CHANCES_SHOW_UP_DELAY);
    tweenHeader.Play(Tween::Direction::FORWARD, TIME_IN, Easing::InOutQuad);
}

void LootBoxDescription::HideDown() {
    LootBoxesMenuController::inst->lootGuarantee().HideDown();
    if (panel.IsOnOrShowing()) {
        panel.Hide(TIME_OUT, Easing::InOutQuad);
        tweenHeader.Play(Tween::Direction::BACKWARD, TIME_OUT, Easing::InOutQuad);
    }
}

void LootBoxDescription::Deact() {
    panel.Deact();
}

void LootBoxDescription::PlaceHeader(float shown) {
    rt_header->SetAnchoredPosition({headerPosStd.x, Lerp(HEADER_HIDDEN_POS_Y, headerPosStd.y, shown)});
}

} // namespace game
