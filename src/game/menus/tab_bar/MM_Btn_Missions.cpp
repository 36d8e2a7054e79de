/*
 * Leads to the planets map when it is available and to the camera and play button otherwise, and
 * makes that choice anew at each show, hide and check. The badge needs a map that is reached and a
 * usable tab, and then shows for a boosted mission or an unlockable planet.
 */
#include "game/menus/tab_bar/MM_Btn_Missions.h"

#include "game/battle/buttons/ButtonPlay.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/menus/tab_bar/NewMainMenu.h"

namespace game {
namespace {

constexpr float CAMERA_TIME = 0.45f;

} // namespace

void MM_Btn_Missions::Bind(Fields& fields) {
    MM_Btn::Bind(fields);
    fields.Required("badge", badge);
}

void MM_Btn_Missions::Init() {
    inst = this;
    // A button enabled in the scene takes this on to CheckAndStartNotif, which reads map, so map
    // must be set by then.
    BaseInit();
}

bool MM_Btn_Missions::CanShowUpThisMenu() const {
    if ((*map)->IsAvailable()) {
        return (*map)->CanShowUp();
    }
    return ButtonPlay::inst->flowChecker().IsOff();
}

bool MM_Btn_Missions::CanHideDownThisMenu() const {
    // Without the map the tab may always be left, even while the play button is still rising, so
    // HideDownThisMenu has to handle that case.
    return !(*map)->IsAvailable() || (*map)->CanHideDown();
}

void MM_Btn_Missions::ShowUpThisMenu() {
    if ((*map)->IsAvailable()) {
        (*map)->ShowUp();
        return;
    }
    MainCamera::inst->GoPrepare(CAMERA_TIME);
    ButtonPlay::inst->Show();
    SoundPlayer::inst()->PlayButtonClick();
}

void MM_Btn_Missions::HideDownThisMenu() {
    if ((*map)->IsAvailable()) {
        (*map)->HideDown();
    } else if (ButtonPlay::inst->flowChecker().IsShowing()) {
        // It ignores Hide while it rises, and left standing it would bar the way back to this tab.
        ButtonPlay::inst->Deact();
    } else {
        ButtonPlay::inst->Hide();
    }
}

void MM_Btn_Missions::ToggleThisMenuOn() {
    if ((*map)->IsAvailable()) {
        (*map)->ToggleOn();
        return;
    }
    MainCamera::inst->Prepare();
    ButtonPlay::inst->Show();
}

void MM_Btn_Missions::CheckAndStartNotif() {
    CheckAndStartNotif_CoreBoostedLvl(CanWearBadge() && (*map)->HasBoostedMission());
}

void MM_Btn_Missions::CheckAndStartNotif_CoreBoostedLvl(bool cblIsAvailable) {
    if (!CanWearBadge()) {
        StopNotif();
        return;
    }
    // Remembered for Update, which polls only while it is true: once a check finds no boosted
    // mission, polling ends until another call sets it.
    cblNotif_active = cblIsAvailable;
    badge->SetActive(cblIsAvailable || (*map)->CanUnlockPlanet());
}

void MM_Btn_Missions::StopNotif() {
    badge->SetActive(false);
}

void MM_Btn_Missions::Update() {
    if (cblNotif_active && NewMainMenu::inst->currMenuBtn() != this && badgePoll.IsDue()) {
        CheckAndStartNotif();
    }
}

bool MM_Btn_Missions::CanWearBadge() const {
    return (*map)->IsReached() && IsUsable();
}

} // namespace game
