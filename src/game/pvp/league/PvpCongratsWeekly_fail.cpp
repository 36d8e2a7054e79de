#include "game/pvp/league/PvpCongratsWeekly_fail.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/buttons/MyButton.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/league/PopupSteps.h"

namespace game {

void PvpCongratsWeekly_fail::Bind(Fields& fields) {
    fields.Required("rt_innerWrapper", rt_innerWrapper);
    fields.Required("curve_showHide_rt", curve_showHide_rt);
    fields.Required("img_bg", img_bg);
    fields.Required("text_place", text_place);
    fields.Required("text_tapToClose", text_tapToClose);
    fields.Required("button", button);
}

void PvpCongratsWeekly_fail::Init() {
    bgAlpha = img_bg->Alpha();
    button->onClick = [this] {
        if (HideDown()) {
            SoundPlayer::inst()->PlayButtonClick();
        }
    };
    tween_main.onComplete = [this] {
        if (flowChecker.IsHiding()) {
            Deact();
            return;
        }
        flowChecker.currState = FlowChecker::FlowState::ON;
        text_tapToClose->SetAlpha(1);
        tween_waitAndHide.Start();
        PVPscreenMenu::inst->OnWeeklyRewardCollected();
    };
    tween_waitAndHide.onComplete = [this] { HideDown(); };
    Owner().SetActive(false);
}

bool PvpCongratsWeekly_fail::ShowUp(int place) {
    Owner().SetActive(true);
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    text_place->SetText(std::to_string(place));
    text_tapToClose->SetAlpha(0);
    Place(0);
    popup_steps::Prepare(Owner());
    tween_main.Play(Tween::Direction::FORWARD, 0.5f, {});
    popup_steps::Play(Owner());
    return true;
}

void PvpCongratsWeekly_fail::Place(float shown) {
    img_bg->SetAlpha(bgAlpha * shown);
    rt_innerWrapper->SetLocalScale(curve_showHide_rt.Evaluate(shown));
}

bool PvpCongratsWeekly_fail::HideDown() {
    if (!flowChecker.IsOn()) {
        return false;
    }
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    tween_waitAndHide.Break();
    text_tapToClose->SetAlpha(0);
    tween_main.Play(Tween::Direction::BACKWARD, 0.3f, {});
    PVPscreenMenu::inst->RestartWeeklyPrizesPE();
    PVPscreenMenu::inst->PrepareNewTournament(true);
    return true;
}

void PvpCongratsWeekly_fail::Deact() {
    if (flowChecker.IsOff()) {
        return;
    }
    tween_main.Break();
    tween_waitAndHide.Break();
    flowChecker.currState = FlowChecker::FlowState::OFF;
    Owner().SetActive(false);
}

} // namespace game
