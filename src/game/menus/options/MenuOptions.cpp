/*
 * Runs the cog and its list as a flow of four states: off, opening, on and closing. Show_Inner and
 * Hide_Inner set the moving state and play one tween forward or backward; its steps go to
 * SetDiffering, and its end to OnShowHideComplete, which settles the state. The switches are
 * enabled only once the list is fully open, and the cog turns in every state but off.
 */
#include "game/menus/options/MenuOptions.h"

#include "engine/ui/InputArea.h"
#include "game/battle/input/InputListener.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/tween/TweenController.h"
#include "game/menus/options/MO_button.h"
#include "game/publishing/exit/SettingEixtManager.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

using State = FlowChecker::FlowState;

void MenuOptions::Bind(Fields& fields) {
    fields.Required("rt_background", rt_background);
    fields.Required("btnOptions", btnOptions);
}

void MenuOptions::OnCreate() {
    inst = this;
    pressElsewhere = InputListener::pressedBehind.Subscribe([this] { Hide_Inner(); });
    box_background = &rt_background->Require<InputArea>();
    rt_btnOptions = &btnOptions->Owner();
    // The list is drawn open, and folds into a square as wide as it is.
    const Vec2 size = rt_background->Size();
    // A list drawn 100 wide and 400 high folds to 100 by 100 with a difference of (0, 300), so at
    // 0.5 it is 100 by 250.
    background_sizeOff = {size.x, size.x};
    background_sizeDeltaOn = {0, size.y - size.x};
}

void MenuOptions::OnStart() {
    // Collected before the two calls at the end, which loop over this list to fold and disable the
    // switches.
    buttons = Owner().GetAllInChildren<MO_button>(Search::INCLUDE_INACTIVE);
    // Unscaled time lets the list finish folding while the settings, opened by the same tap, hold
    // game time still.
    tween_showHide_inner.unscaledDeltaTime = true;
    tween_showHide_inner.onComplete = [this] { OnShowHideComplete(); };
    btnOptions->onClick = [this] { OnCogClicked(); };
    SetDiffering(0);
    SetButtonsEnabled(false);
}

// The list never opens by itself, so the cog's first tap opens it, and the settings lie one more tap away.
void MenuOptions::OnCogClicked() {
    if (flowChecker.IsOff()) {
        Show_Inner();
    } else if (flowChecker.IsOn()) {
        Hide_Inner();
        NX::SettingEixtManager::inst->ShowOrHideSetting(true);
    } else {
        // A tap while the list is still moving does nothing and makes no sound.
        return;
    }
    SoundPlayer::inst()->PlayButtonClick();
}

// The options may have been switched in the settings since the list was last open.
void MenuOptions::Show_Inner() {
    for (MO_button* button : buttons) {
        button->Prepare();
    }
    flowChecker.currState = State::FLOW_TO_ON;
    tween_showHide_inner.Play(Tween::Direction::FORWARD, SHOW_HIDE_TIME, {});
}

void MenuOptions::Hide_Inner() {
    // Each press elsewhere lands here whatever the state, so a list that is closed or still moving
    // must be left alone.
    if (!flowChecker.IsOn()) {
        return;
    }
    SetButtonsEnabled(false);
    flowChecker.currState = State::FLOW_TO_OFF;
    tween_showHide_inner.Play(Tween::Direction::BACKWARD, SHOW_HIDE_TIME, Easing::OutCubic);
}

void MenuOptions::OnShowHideComplete() {
    if (flowChecker.IsHiding()) {
        flowChecker.currState = State::OFF;
    } else if (flowChecker.IsShowing()) {
        SetButtonsEnabled(true);
        flowChecker.currState = State::ON;
    }
}

void MenuOptions::SetDiffering(float val) {
    const Vec2 size = background_sizeOff + background_sizeDeltaOn * val;
    rt_background->SetSizeDelta(size);
    box_background->SetSize(size);
    // At a height of 250 the offset is -125, so the press area shifts by half of what the list
    // grows.
    box_background->SetOffset({0, size.y * boxOffsetY_multiplier});
    for (MO_button* button : buttons) {
        button->SetDiffering(val);
    }
}

void MenuOptions::SetButtonsEnabled(bool enabled) const {
    for (MO_button* button : buttons) {
        button->SetEnabled(enabled);
    }
}

void MenuOptions::Update() {
    if (!flowChecker.IsOff()) {
        rt_btnOptions->SetLocalAngles(rt_btnOptions->LocalAngles() +
                                      FORWARD_AXIS *
                                          (btnOptions_rotSpeed * TweenController::GetUnscaledDeltaTime()));
    }
}

} // namespace game
