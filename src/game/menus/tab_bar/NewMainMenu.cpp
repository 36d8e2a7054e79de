/*
 * Runs the tab bar: `panel` slides it in and out, and `current` and `lastMenuBtn` hold the two
 * sides of a tab switch. A press goes through OnMMbtnClicked, which asks both screens, hides the
 * old one and lets Open show the new one and start the resize tween. StepSwitch then sizes both
 * tabs and lines up the row. Init must run before anything else, since it works out the tab size
 * that the layout rests on.
 */
#include "game/menus/tab_bar/NewMainMenu.h"

#include "game/battle/buttons/ButtonPlay.h"
#include "game/core/lessons/Lessons.h"
#include "game/menus/tab_bar/MM_Btn_IAP.h"
#include "game/menus/tab_bar/MM_Btn_Inventory.h"
#include "game/menus/tab_bar/MM_Btn_Lootboxes.h"
#include "game/menus/tab_bar/MM_Btn_PVP.h"
#include "game/menus/vip/VipPack.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdsController.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.25f;
constexpr float HIDE_TIME = 0.17f;
constexpr float HIDDEN_DEPTH = 1.1f; // In heights of the current tab.

} // namespace

void NewMainMenu::Bind(Fields& fields) {
    fields.Required("buttons", buttons);
    fields.Required("rt", rt);
    fields.Required("go_collider", go_collider);
    fields.Required("colors", colors);
    fields.Required("curve_scaleIn", curve_scaleIn);
    fields.Optional("buttonScaleDiff", buttonScaleDiff);
    fields.Optional("posY_norm", posY_norm);
    fields.Optional("posY_bannerAndroid", posY_bannerAndroid);
    fields.Check(!buttons.empty(), "the bar needs a tab");
}

// Sizes are worked out before the tabs are laid out. On a bar 1050 wide with five tabs and a scale
// difference of 0.25, a tab is 1050 / 5.25 = 200 wide and the enlarged one 250, and 4 * 200 + 250
// fills the bar.
void NewMainMenu::Init() {
    inst = this;
    playPressed = ButtonPlay::pressed.Subscribe([this] { HideDown(); });
    // The tabs fill the bar exactly when one of them is enlarged.
    tabSize = {rt->Size().x / (static_cast<float>(buttons.size()) + buttonScaleDiff),
               buttons.front()->Owner().Size().y};
    for (const Ref<MM_Btn>& tab : buttons) {
        tab->Init();
    }
    ShrinkAll();
    LineUp();
    panel.node = rt;
    panel.onHidden = [this] { Deact(); };
    Deact();
}

void NewMainMenu::Update() {
    // The node is always active, so frames may arrive before Init has set `inst`.
    if (!inst) {
        return;
    }
    // Comes before the test of the panel, because the league's clock must go on while the bar is
    // hidden.
    MM_Btn_PVP::inst->PollLeague();
    // A gift waits for the end of a tutorial, whose pointer would lie across its panel.
    if (!panel.IsOff() && vipPoll.IsDue() && !Lessons::inst->InMenuTutorialActive()) {
        VipPack::inst->TryToShowUpByWatchVideo();
    }
}

// Coming and going.

void NewMainMenu::ShowUp(MM_Btn* withThisMenu) {
    if (panel.IsOnOrShowing()) {
        return;
    }
    SwitchPos_main();
    panel.Show(SHOW_TIME, Easing::InOutQuad);
    // Without a tab, the bar comes back with the one that was current before. With one, all tabs
    // shrink first, so that no earlier tab stays enlarged beside it.
    if (withThisMenu) {
        ShrinkAll();
        Open(*withThisMenu);
    }
    RefreshBadges();
    // Comes after Open, because the choice of tutorial depends on which tab is current.
    StartDueTutorial();
}

void NewMainMenu::HideDown() {
    if (panel.IsOnOrShowing()) {
        panel.Hide(HIDE_TIME, Easing::InOutQuad);
    }
}

// Serves as the end of the slide out and as an immediate switch-off. Badges are stopped here, and
// RefreshBadges brings them back on the next ShowUp.
void NewMainMenu::Deact() {
    for (const Ref<MM_Btn>& tab : buttons) {
        tab->StopNotif();
    }
    panel.Deact();
    SetBlocked(false);
}

void NewMainMenu::SwitchPos_main() {
    posY_currOn = AdsController::ReservesBanner() ? posY_bannerAndroid : posY_norm;
    // A bar that is still sliding picks up the new height at its next step, so only a settled one
    // has to be moved here.
    if (panel.IsOn()) {
        Slide(1);
    }
}

void NewMainMenu::Slide(float shown) {
    // Measured by the enlarged tab, the tallest thing in the bar. With tabs 200 high and a
    // difference of 0.25 that is -1.1 * 200 * 1.25 = -275, which clears the 250 of the current
    // tab.
    const float hiddenY = -HIDDEN_DEPTH * tabSize.y * (1 + buttonScaleDiff);
    rt->SetAnchoredPosition({0, Lerp(hiddenY, posY_currOn, shown)});
}

// Switching tabs.

void NewMainMenu::OnMMbtnClicked(MM_Btn& clickedBtn, bool fromClick) {
    // A switch in progress has to end first: `lastMenuBtn` holds only one tab, so a third would be
    // left half shrunk.
    if (&clickedBtn == current.Get() || tween_scaleUpDown.IsActive() || !panel.IsOnOrShowing()) {
        return;
    }
    if (fromClick) {
        NX::AD::OpenPlaque("level_win");
    }
    // Both screens are asked before anything changes, so a refusal leaves the current tab as it
    // was. With no current tab, only the new screen is asked.
    if ((current && !current->CanHideDownThisMenu()) || !clickedBtn.CanShowUpThisMenu()) {
        return;
    }
    // Must be kept before Open overwrites `current`, since StepSwitch and StartTutorialAfterSwitch
    // both read it.
    lastMenuBtn = current;
    if (lastMenuBtn) {
        lastMenuBtn->ToggleColor(false);
        lastMenuBtn->HideDownThisMenu();
    }
    Open(clickedBtn);
    StartTutorialAfterSwitch();
}

void NewMainMenu::ToggleMenuElementOn(MM_Btn& menuBtn) {
    ShrinkAll();
    current = &menuBtn;
    Grow(menuBtn, 1, 1);
    LineUp();
    menuBtn.ToggleColor(true);
    menuBtn.ToggleThisMenuOn();
    RefreshBadges();
}

void NewMainMenu::Open(MM_Btn& tab) {
    current = &tab;
    tab.ToggleColor(true);
    tab.ShowUpThisMenu();
    tween_scaleUpDown.Start();
}

void NewMainMenu::ShrinkAll() {
    // A tween left running would go on resizing the current tab after the reset.
    tween_scaleUpDown.Break();
    lastMenuBtn = nullptr;
    for (const Ref<MM_Btn>& tab : buttons) {
        Grow(*tab, 0, 0);
        tab->ToggleColor(false);
    }
}

// Both widths use the same symmetric easing, so together they always make up one enlargement and
// the bar stays filled. At progress 0.25 the old tab has 0.875 of it and the new one 0.125. The
// new tab's height follows its own curve, which does not affect the row.
void NewMainMenu::StepSwitch(float progress) {
    if (lastMenuBtn) {
        const float left = Easing::InOutQuad(1 - progress);
        Grow(*lastMenuBtn, left, left);
    }
    Grow(*current, Easing::InOutQuad(progress), curve_scaleIn.Evaluate(progress));
    LineUp();
}

void NewMainMenu::Grow(MM_Btn& tab, float inWidth, float inHeight) const {
    tab.Owner().SetSizeDelta(tabSize * (Vec2(1) + buttonScaleDiff * Vec2(inWidth, inHeight)));
    tab.OnTweenUpdate(inWidth);
}

// The first tab and the last stay at their ends of the bar.
void NewMainMenu::LineUp() const {
    // Runs from left to right, because each position builds on the one just set for the previous
    // tab. With one or two tabs there is nothing to move.
    for (size_t i = 1; i + 1 < buttons.size(); ++i) {
        const Node& previous = buttons[i - 1]->Owner();
        buttons[i]->Owner().SetAnchoredPosition({previous.AnchoredPosition().x + previous.Size().x, 0});
    }
}

void NewMainMenu::RefreshBadges() const {
    for (const Ref<MM_Btn>& tab : buttons) {
        tab->CheckAndStartNotif();
    }
}

// Tutorials.

void NewMainMenu::StartDueTutorial() const {
    Lessons& tutorial = *Lessons::inst;
    if (tutorial.InMenuTutorialActive()) {
        return;
    }
    // A press on the current tab is ignored, so a tutorial that asked for one would never go on.
    const auto canAskFor = [this](const MM_Btn* tab) { return tab != current.Get(); };
    // The second stage is tried only if the first did not start, so at most one tutorial begins.
    const auto startLootBoxes = [&] {
        return tutorial.CheckStartLootBoxTutorial(Lessons::LOOTBOX_STAGE_SIMPLE_SHIELD) ||
               tutorial.CheckStartLootBoxTutorial(Lessons::LOOTBOX_STAGE_ADVANCED_ROCKET);
    };
    if (canAskFor(MM_Btn_Lootboxes::inst) && startLootBoxes()) {
        return;
    }
    if (canAskFor(MM_Btn_IAP::inst) && tutorial.CheckStartIAPTutorial()) {
        return;
    }
    if (canAskFor(MM_Btn_Inventory::inst) &&
        (tutorial.CheckStartItemUpgradeTurorial() || tutorial.CheckStartMergeTurorial())) {
        return;
    }
    if (canAskFor(MM_Btn_PVP::inst)) {
        tutorial.CheckStartPvpTutorial();
    }
}

// Boxes and the shop are where the player comes by the means for an upgrade or a merge.
void NewMainMenu::StartTutorialAfterSwitch() const {
    Lessons& tutorial = *Lessons::inst;
    const bool leftBoxes = lastMenuBtn.Get() == MM_Btn_Lootboxes::inst.Get();
    const bool leftShop = lastMenuBtn.Get() == MM_Btn_IAP::inst.Get();
    // Leaving any other tab starts nothing. Leaving the shop can lead only to the upgrade
    // tutorial, while leaving the boxes can also lead to the merge.
    if (tutorial.InMenuTutorialActive() || (!leftBoxes && !leftShop)) {
        return;
    }
    const bool hasStarted =
        tutorial.CheckStartItemUpgradeTurorial() || (leftBoxes && tutorial.CheckStartMergeTurorial());
    // The switch has already opened the inventory, so the tutorial is told at once. A further
    // press on that tab would be ignored.
    if (hasStarted && current.Get() == MM_Btn_Inventory::inst.Get()) {
        current->ToggleColor(true);
        tutorial.OnInventoryShowUp();
    }
}

void NewMainMenu::PrepareForTutorial(MM_Btn& menuBtn) {
    SetThisOnlyButtonEnabled(menuBtn);
    SetBlocked(true);
    ButtonPlay::inst->Deact();
}

void NewMainMenu::SetThisOnlyButtonEnabled(MM_Btn& menuBtn) {
    for (const Ref<MM_Btn>& tab : buttons) {
        const bool isTheOne = tab.Get() == &menuBtn;
        tab->SetEnabled(isTheOne, isTheOne);
    }
}

// Undoes only the tab part of PrepareForTutorial. The cover over the screens stays until
// SetBlocked(false) or Deact lifts it.
void NewMainMenu::RestoreButtonsEnabled() {
    for (const Ref<MM_Btn>& tab : buttons) {
        tab->SetEnabled(true, false);
        tab->ToggleColor(tab.Get() == current.Get());
    }
}

} // namespace game
