/*
 * Brings a box kind's main button in and out through one tween value that Place turns into height
 * and size. ShowUp waits out its delay by calling itself again, then refreshes the module before
 * it starts the tween; Leave plays the same tween backward in less time.
 */
#include "game/inventory/loot_boxes/modules/LootBoxSubMenu.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/modules/LootBoxDescription.h"

namespace game {
namespace {

constexpr float HIDE_SHARE = 0.7f; // Of the time to show.

} // namespace

void LootBoxSubMenu::Bind(Fields& fields) {
    LootBoxPanel::Bind(fields);
    fields.Optional("hiddenY", hiddenY);
}

void LootBoxSubMenu::Init() {
    shownY = rt_btn->AnchoredPosition().y;
    tweenShowHide.onComplete = [this] { Settle(); };
    Deact();
}

void LootBoxSubMenu::ShowUp(bool ignoreDelay) {
    if (flowChecker().IsOnOrShowing()) {
        return;
    }
    if (!ignoreDelay) {
        ShowAfterDelay([this] { ShowUp(true); });
        return;
    }
    BeginShowing();
    Refresh();
    PrepareDescription();
    tweenShowHide.Play(Tween::Direction::FORWARD, SHOW_TIME, Easing::OutBack);
}

void LootBoxSubMenu::PrepareDescription() {
    lootboxDescription->ShowUp();
}

void LootBoxSubMenu::Leave() {
    tweenShowHide.Play(Tween::Direction::BACKWARD, HIDE_SHARE * SHOW_TIME, Easing::OutQuad);
}

void LootBoxSubMenu::OpenBoughtBox() {
    SoundPlayer::inst()->PlayCoinsSplashSound(1);
    // The loot must be ready before the controller opens the box that shows it.
    PrepareLoot(false);
    LootBoxesMenuController::inst->OpenCurrentLootBox();
    HideDown();
}

void LootBoxSubMenu::Place(float shown) {
    rt_btn->SetAnchoredPosition({0, Lerp(hiddenY, shownY, shown)});
    // OutBack carries `shown` past 1 before it settles: the height may overshoot, but the size
    // stops at full.
    rt_btn->SetLocalScale(std::min(shown, 1.0f));
}

} // namespace game
