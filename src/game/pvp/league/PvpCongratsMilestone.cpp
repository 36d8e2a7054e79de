#include "game/pvp/league/PvpCongratsMilestone.h"

#include "engine/ui/Text.h"
#include "game/battle/buttons/MyButton.h"
#include "game/battle/currency/EarnedCoinsEffect.h"
#include "game/battle/currency/EarnedCoresEffect.h"
#include "game/battle/popups/Income.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/league/PopupSteps.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

} // namespace

void PvpCongratsMilestone::Bind(Fields& fields) {
    fields.Required("frame", frame);
    fields.Required("text_place", text_place);
    fields.Required("element_coins", element_coins);
    fields.Required("element_cores", element_cores);
    fields.Required("button", button);
}

void PvpCongratsMilestone::Init() {
    frame.Init();
    button->onClick = [this] { OnTapped(); };
    tween_main.onComplete = [this] {
        if (std::exchange(flowChecker.currState, FlowChecker::FlowState::ON) ==
            FlowChecker::FlowState::FLOW_TO_OFF) {
            Deact();
        }
    };
    tween_waitAndHide.onComplete = [this] { HideDown(); };
    Owner().SetActive(false);
}

bool PvpCongratsMilestone::TryToShowUp(float delay) {
    if (milestoneTopX < 0) {
        return false;
    }
    Owner().SetActive(true);
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    text_place->SetText(std::to_string(milestoneTopX));
    frame.Place(0);
    frame.SetTapToCloseAlpha(0);
    popup_steps::Prepare(Owner());
    frame.StartRays();
    StartRoutine(Appear(delay));
    milestoneTopX = -1;
    return true;
}

Routine PvpCongratsMilestone::Appear(float delay) {
    co_await Seconds(delay);
    SoundPlayer::inst()->PlayRegisterCashSound();
    tween_main.Play(Tween::Direction::FORWARD, 0.5f, {});
    popup_steps::Play(Owner());
    co_await Seconds(0.5f);
    CollectReward();
    frame.SetTapToCloseAlpha(1);
    co_await Seconds(0.25f);
    tween_waitAndHide.Start();
}

void PvpCongratsMilestone::CollectReward() {
    PVPscreenMenu::inst->OnMilestoneRewardCollected();
    const int coins = std::exchange(grantedMilestoneCoins, 0);
    const int cores = std::exchange(grantedMilestoneCores, 0);
    Income::Elements elements{element_coins};
    element_coins->SetAmountText(std::to_string(coins));
    const int coinsBefore = Prefs::golda;
    if (cores > 0) {
        const int coresBefore = Prefs::cores;
        Prefs::AddCores(cores, false, false);
        Prefs::AddGolda(coins, false, true);
        EarnedCoinsEffect::inst->Play({}, coinsBefore, coins, false);
        EarnedCoresEffect::inst->Play([this] { tween_waitAndHide.Start(); }, coresBefore, cores, false);
        element_cores->SetAmountText(std::to_string(cores));
        elements.push_back(element_cores);
    } else {
        Prefs::AddGolda(coins, false, true);
        EarnedCoinsEffect::inst->Play([this] { tween_waitAndHide.Start(); }, coinsBefore, coins, false);
    }
    Income::inst->PrepareAndShow_var2(elements, -150, 50, 5, 135, 0.35f);
    Income::inst->hideOnMasterTap = false;
}

void PvpCongratsMilestone::OnTapped() {
    if (flowChecker.IsOn() && CanHideDownPVP() && HideDown()) {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

bool PvpCongratsMilestone::HideDown() {
    if (!flowChecker.IsOn()) {
        return false;
    }
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    tween_waitAndHide.Break();
    tween_main.Play(Tween::Direction::BACKWARD, 0.3f, {});
    Income::inst->HideDown(false);
    PVPscreenMenu::inst->RestartWeeklyPrizesPE();
    return true;
}

bool PvpCongratsMilestone::CanHideDownPVP() const {
    return flowChecker.IsOff() || flowChecker.IsHiding() ||
           (flowChecker.IsOn() && grantedMilestoneCoins <= 0 && grantedMilestoneCores <= 0);
}

void PvpCongratsMilestone::Deact() {
    if (flowChecker.IsOff()) {
        return;
    }
    tween_main.Break();
    tween_waitAndHide.Break();
    StopAllRoutines();
    Income::inst->HideDown(false);
    flowChecker.currState = FlowChecker::FlowState::OFF;
    Owner().SetActive(false);
}

void PvpCongratsMilestone::Update() {
    frame.Update(Time::Delta());
}

} // namespace game
