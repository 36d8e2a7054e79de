#include "game/menus/tab_bar/MM_Btn_Missions.h"

#include "game/battle/buttons/ButtonPlay.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/menus/tab_bar/NewMainMenu.h"

namespace game {
namespace {

constexpr int MAP_LEVEL = 3;
constexpr float CAMERA_TIME = 0.45f;

bool LeadsToPlanets() {
    // TODO(worldmap): level >= MAP_LEVEL && PlayerPrefsController::tutorialIAP_Complete
    return false;
}

bool CanUnlockNewPlanet() {
    // TODO(worldmap): PlanetsSceneController::CanUnlockNewPlanet
    return false;
}

bool IsBoostAvailable() {
    // TODO(worldmap): CoreBoostedLvlController::IsAvailable_checkStartNotif
    return false;
}

} // namespace

void MM_Btn_Missions::Bind(Fields& fields) {
    MM_Btn::Bind(fields);
    fields.Required("badge", badge);
}

void MM_Btn_Missions::Init() {
    inst = this;
    BaseInit();
}

bool MM_Btn_Missions::CanShowUpThisMenu() const {
    // TODO(worldmap): when it LeadsToPlanets, whether PlanetsMenu is off
    return ButtonPlay::inst->flowChecker().IsOff();
}

bool MM_Btn_Missions::CanHideDownThisMenu() const {
    // TODO(worldmap): or PlanetsMenu::CanClick
    return !LeadsToPlanets();
}

void MM_Btn_Missions::ShowUpThisMenu() {
    if (LeadsToPlanets()) {
        // TODO(worldmap): PlanetsMenu::ShowUp
        return;
    }
    MainCamera::inst->GoPrepare(CAMERA_TIME);
    ButtonPlay::inst->Show();
    SoundPlayer::inst()->PlayButtonClick();
}

void MM_Btn_Missions::HideDownThisMenu() {
    if (LeadsToPlanets()) {
        // TODO(worldmap): PlanetsMenu::HideDown(false)
    } else if (ButtonPlay::inst->flowChecker().IsShowing()) {
        // It ignores Hide while it rises, and left standing it would bar the way back to this tab.
        ButtonPlay::inst->Deact();
    } else {
        ButtonPlay::inst->Hide();
    }
}

void MM_Btn_Missions::ToggleThisMenuOn() {
    if (LeadsToPlanets()) {
        // TODO(worldmap): PlanetsMenu::ToggleOn(true)
        return;
    }
    MainCamera::inst->Prepare();
    ButtonPlay::inst->Show();
}

void MM_Btn_Missions::CheckAndStartNotif() {
    CheckAndStartNotif_CoreBoostedLvl(CanWearBadge() && IsBoostAvailable());
}

void MM_Btn_Missions::CheckAndStartNotif_CoreBoostedLvl(bool cblIsAvailable) {
    if (!CanWearBadge()) {
        StopNotif();
        return;
    }
    cblNotif_active = cblIsAvailable;
    badge->SetActive(cblIsAvailable || CanUnlockNewPlanet());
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
    return PlayerPrefsController::level >= MAP_LEVEL && IsUsable();
}

} // namespace game
