/*
 * Forwards the bar's questions and orders to the screen held in `league`, and shows a badge with a
 * pulsing icon while the tab is usable and the saved notification flag is set. The bar drives
 * PollLeague, whose signal gives the league its clock.
 */
#include "game/menus/tab_bar/MM_Btn_PVP.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr int UNLOCK_LEVEL = 3;

} // namespace

void MM_Btn_PVP::Bind(Fields& fields) {
    MM_Btn::Bind(fields);
    fields.Required("badge", badge);
}

void MM_Btn_PVP::Init() {
    inst = this;
    BaseInit(PlayerPrefsController::level >= UNLOCK_LEVEL);
}

bool MM_Btn_PVP::CanShowUpThisMenu() const {
    return (*league)->CanShowUp();
}

bool MM_Btn_PVP::CanHideDownThisMenu() const {
    return (*league)->CanHideDown();
}

void MM_Btn_PVP::ShowUpThisMenu() {
    ToggleThisMenuOn();
    SoundPlayer::inst()->PlayButtonClick();
}

void MM_Btn_PVP::HideDownThisMenu() {
    (*league)->HideDown();
}

void MM_Btn_PVP::ToggleThisMenuOn() {
    (*league)->ShowUp();
}

void MM_Btn_PVP::CheckAndStartNotif() {
    ShowBadge(IsUsable() && PlayerPrefsController::GetPVPnotificationActive());
}

void MM_Btn_PVP::StopNotif() {
    ShowBadge(false);
}

void MM_Btn_PVP::PollLeague() {
    if (leaguePoll.IsDue()) {
        leagueSecond.Raise();
    }
}

void MM_Btn_PVP::ShowBadge(bool isShown) {
    badge->SetActive(isShown);
    // When the pulse is not kept running, the swell goes back to 0, so the icon is not left at a
    // size from mid-pulse.
    if (!KeepRunning(pulse, isShown)) {
        SwellIcon(0);
    }
}

} // namespace game
