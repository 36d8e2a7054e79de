/*
 * Runs the panel that opens owned boxes, with its Open, Next, Open all and OK buttons. ShowOpen
 * and ShowAfterLoot pick a variant from the stock of the current buy module, and ShowUp sets the
 * buttons to match and scales them in. A click first hides the panel and then hands over to the
 * menu, which goes on with the next step.
 */
#include "game/inventory/loot_boxes/modules/LootBoxSM_NOKO.h"

#include "game/core/lessons/Lessons.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/modules/LootBoxSubMenu.h"

namespace game {
namespace {

LootBoxesMenuController& Menu() {
    return *LootBoxesMenuController::inst;
}

} // namespace

void LootBoxSM_NOKO::Bind(Fields& fields) {
    LootBoxPanel::Bind(fields);
    fields.Required("btn_open", btn_open);
    fields.Required("btn_next", btn_next);
    fields.Required("btn_openAll", btn_openAll);
    fields.Required("btn_ok", btn_ok);
    fields.Required("go_Quantity", go_Quantity);
    fields.Required("text_Quantity", text_Quantity);
    fields.Optional("posX_openAll", posX_openAll);
}

void LootBoxSM_NOKO::Init() {
    using Opening = LootBoxesMenuController::Opening;
    // One tween serves both ways, and Settle works out from the state whether the panel has
    // arrived or left.
    tweenShowHide.onComplete = [this] { Settle(); };
    Connect(*btn_open, [] {
        // The loot is drawn and the box taken off the stock before the menu opens it.
        Menu().currBuyModule()->PrepareLoot(false);
        Menu().OpenCurrentLootBox();
    });
    Connect(*btn_next, [] { Menu().HideThisBoxAndShowNextBox(Opening::ONE); });
    Connect(*btn_openAll, [] { Menu().HideThisBoxAndShowNextBox(Opening::ALL); });
    Connect(*btn_ok, [] { Menu().HideThisBoxAndShowNextBox(Opening::NONE); });
    Deact();
}

// Wraps each action in the same checks, so a click does nothing while the panel is moving, while
// the menu refuses clicks or while the loot box tutorial is active.
void LootBoxSM_NOKO::Connect(MyButton& button, Action action) {
    button.onClick = [this, action = std::move(action)] {
        if (AcceptsClicks() && !Lessons::inst->lootboxTutorialActive()) {
            SoundPlayer::inst()->PlayButtonClick();
            // First, since OK may bring the panel straight back for another kind of box.
            HideDown();
            action();
        }
    };
}

void LootBoxSM_NOKO::ShowOpen(bool afterDelay) {
    // After the wait it calls itself without a delay, so the stock and the description are read at
    // that time and not when the wait began.
    if (afterDelay) {
        ShowAfterDelay([this] { ShowOpen(false); });
        return;
    }
    ShowUp(MenuVariant::OPEN);
    Menu().currBuyModule()->PrepareDescription();
}

void LootBoxSM_NOKO::ShowAfterLoot() {
    // The opened box has already left the stock here, so a count above 0 means that another one
    // waits.
    ShowUp(Menu().currBuyModule()->lootBoxesOfType() > 0 ? MenuVariant::NEXT : MenuVariant::OK);
}

void LootBoxSM_NOKO::ShowUp(MenuVariant variant) {
    const int owned = Menu().currBuyModule()->lootBoxesOfType();
    // With 3 boxes left after loot, Next and Open all both show and the count reads x3. With 1
    // left, Next stands alone and the count is hidden, as opening all would be the same as opening
    // one.
    const bool offersAll = variant == MenuVariant::NEXT && owned > 1;
    btn_open->Owner().SetActive(variant == MenuVariant::OPEN);
    btn_next->Owner().SetActive(variant == MenuVariant::NEXT);
    btn_ok->Owner().SetActive(variant == MenuVariant::OK);
    btn_openAll->Owner().SetActive(offersAll);
    go_Quantity->SetActive(owned > 1);
    text_Quantity->SetText(fmt::format("x{}", owned));
    // The block moves aside to make room for Open all and is centred at x 0 without it.
    rt_btn->SetAnchoredPosition({offersAll ? posX_openAll : 0, rt_btn->AnchoredPosition().y});

    // A panel already in or coming in gets its new contents without starting the animation again.
    if (!flowChecker().IsOnOrShowing()) {
        BeginShowing();
        tweenShowHide.Play(Tween::Direction::FORWARD, SHOW_TIME, Easing::OutBack);
    }
}

void LootBoxSM_NOKO::Leave() {
    // Leaving takes half as long as coming in, 0.14 against 0.28.
    tweenShowHide.Play(Tween::Direction::BACKWARD, SHOW_TIME / 2, Easing::OutQuad);
}

void LootBoxSM_NOKO::OnShown() {
    Lessons::inst->CheckLootBoxMenuIsOpened();
}

} // namespace game
