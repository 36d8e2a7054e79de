/*
 * Runs the map as a small state machine and passes clicks between its parts. ShowUp and HideDown
 * set a transitional state and start one shared tween, whose end in EndTransition makes the map
 * fully on or switches it off. ToggleOn(true) and Deact jump to the end states without waiting.
 * CanClick is the common gate: parts ask it before they act, so input rests during transitions,
 * ring turns and weakenings. The state is changed before parts are hidden, because the mission
 * card reads it.
 */
#include "game/worldmap/screen/PlanetsMenu.h"

#include "engine/effects/ParticleSystem.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/GameLoop.h"
#include "game/core/lessons/Lessons.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/menus/gift/IAP_AdClaimBtn.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/menus/vip/VipPack.h"
#include "game/player/PlayerController.h"
#include "game/publishing/GameCtrl.h"
#include "game/publishing/ads/AD.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/pvp/tournament/Tournament_MainButton.h"
#include "game/ui/banners/AreaClearedFX.h"
#include "game/ui/popups/OopsMsg.h"
#include "game/worldmap/boost/CoreBoostedLvlController.h"
#include "game/worldmap/patrol/Patrol_MainButton.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/Income_planetPoints.h"
#include "game/worldmap/screen/MissionBtnsWrapper.h"
#include "game/worldmap/screen/NewEnemyFX.h"
#include "game/worldmap/screen/NextWorldHintPP.h"
#include "game/worldmap/screen/PlanetMissionScreen.h"
#include "game/worldmap/screen/PlanetSwipe.h"
#include "game/worldmap/screen/UnlockRewards.h"
#include "game/worldmap/screen/WhiteFlash.h"
#include "game/worldmap/weaken/EnemyWeaken_main.h"

namespace game {
namespace {

constexpr float CAMERA_TIME = 0.55f;
constexpr float WITH_CAMERA_TIME = 0.56f; // Opening, and closing for a fight, wait for the camera.
constexpr float HIDE_TIME = 0.4f;
constexpr float WEAKEN_BUTTON_DELAY = 0.7f;
constexpr float TOURNAMENT_DELAY = 0.8f;
constexpr float PROMOTION_DELAY = 0.4f;
constexpr int LEAST_VIP_LEVEL_FOR_OFFER = 3;
constexpr float HIT_SHAKE_FORCE = 1.2f;
constexpr float HIT_SHAKE_TIME = 0.65f;

} // namespace

bool PlanetsMenu::IsAvailable() {
    // Stricter than the tab's IsReached, which asks for the level alone.
    return PlayerPrefsController::level >= FIRST_LEVEL && PlayerPrefsController::tutorialIAP_Complete;
}

bool PlanetsMenu::Tab::IsReached() const {
    return PlayerPrefsController::level >= FIRST_LEVEL;
}

bool PlanetsMenu::Tab::HasBoostedMission() const {
    return CoreBoostedLvlController::IsAvailable_checkStartNotif();
}

bool PlanetsMenu::Tab::CanUnlockPlanet() const {
    return PlanetsSceneController::inst->CanUnlockNewPlanet();
}

void PlanetsMenu::Bind(Fields& fields) {
    fields.Required("screen", screen);
    fields.Required("planetsSceneController", planetsSceneController);
    fields.Required("planetSwipe", planetSwipe);
    fields.Required("missionBtnsWrapper", missionBtnsWrapper);
    fields.Required("missionScreen", missionScreen);
    fields.Required("nextWorldHintPP", nextWorldHintPP);
    fields.Required("enemyWeaken_main", enemyWeaken_main);
    fields.Required("income_planetPoints", income_planetPoints);
    fields.Required("unlockRewards", unlockRewards);
    fields.Required("areaClearedFX", areaClearedFX);
    fields.Required("newEnemyFX", newEnemyFX);
    fields.Required("almostWhiteScreen", almostWhiteScreen);
    fields.Required("go_earnedPPfx_collider", go_earnedPPfx_collider);
    fields.Required("unlockPE", unlockPE);
    fields.Required("planetUnlock", planetUnlock);
}

void PlanetsMenu::Init() {
    inst = this;
    MM_Btn_Missions::map = &tab;
    // Lets the tournament ask whether the map is idle through the same gate that the buttons use.
    MedalTournament::hostIsIdle = [this] { return CanClick(); };
    planetSwipe->Init();
    planetsSceneController->Init();
    missionScreen->Init();
    nextWorldHintPP->Init();
    missionBtnsWrapper->Init();
    enemyWeaken_main->Init();
    tweenShowHide.onComplete = [this] { EndTransition(); };
    // Ends the missions' animation when its time limit runs out.
    tweenAnimationLimit.onComplete = [this] { SetMissionsAnimationActive(false); };
    screen->SetActive(false);
}

bool PlanetsMenu::CanClick() const {
    // The map must be fully on, the ring at rest, no missions' animation running and no projectile
    // in the air.
    return flow.IsOn() && planetsSceneController->IsIdle() && !missionsAnimationActive &&
           !missionBtnsWrapper->weakenAnimationActive();
}

bool PlanetsMenu::ShowUp() {
    if (!flow.IsOff()) {
        return false;
    }
    flow.currState = FlowChecker::FlowState::FLOW_TO_ON;
    planetsSceneController->ShowPlanets(false);
    SoundPlayer::inst()->PlayButtonClick();
    // Must come before the tween is started, because ToggleOn breaks tweenShowHide.
    ToggleOn(false);
    tweenShowHide.SetTime(WITH_CAMERA_TIME);
    tweenShowHide.Start();
    return true;
}

void PlanetsMenu::ToggleOn(bool full) {
    tweenShowHide.Break();
    PlayerController::inst->CalculateHealthArmorParams();
    // Both flags belong to one opening. A press left over from the last one would hold back the
    // tournament window and promotions, and a leftover missionStarted would turn a plain close
    // into a fight.
    somePlanetButtonsAlreadyPressed = false;
    missionStarted = false;
    vipPoll.Restart();
    screen->SetActive(true);
    almostWhiteScreen->Deact();
    missionBtnsWrapper->Deact();
    // Without the animation no EndTransition follows, so the swipe and the check of the last
    // mission are started here.
    if (full) {
        flow.currState = FlowChecker::FlowState::ON;
        planetsSceneController->ShowPlanets(true);
        planetSwipe->ShowUp();
        CheckLastCompleteMission(false);
    }

    if (EnemyWeaken_main::IsVideoReady()) {
        enemyWeaken_main->ShowUp(WEAKEN_BUTTON_DELAY);
    }
    Patrol_MainButton::inst->ShowUp();
    MedalTournament::inst->OnPlanetsMenuOpen();
    Tournament_MainButton::inst->ShowUp(-1);
    if (NX::AD::IsVideoReady("gift_qrtb", nullptr, true)) {
        IAP_AdClaimBtn::inst->ShowUp(-1);
    }
    unlockRewards->CheckLackingUnlockRewards();
}

bool PlanetsMenu::HideDown(bool startMission) {
    if (!flow.IsOn()) {
        return false;
    }
    // Set before HideParts, so that the mission card finds the map no longer on and does not send
    // the camera back to it. That would clash with GoPrepare when a fight starts.
    flow.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    HideParts();
    if (startMission) {
        PrepareMission();
        MainCamera::inst->GoPrepare(CAMERA_TIME);
        NewMainMenu::inst->HideDown();
    }
    // For a fight the tween lasts 0.56 against the camera's 0.55, so the map is switched off just
    // after the camera should arrive. A plain close takes 0.4.
    tweenShowHide.SetTime(startMission ? WITH_CAMERA_TIME : HIDE_TIME);
    tweenShowHide.Start();
    return true;
}

void PlanetsMenu::HideParts() {
    SetMissionsAnimationActive(false);
    nextWorldHintPP->HideDown();
    planetSwipe->HideDown();
    missionScreen->HideDown();
    enemyWeaken_main->HideDown();
    Patrol_MainButton::inst->HideDown();
    Tournament_MainButton::inst->HideDown();
    MedalTournament::inst->HideDown(true);
    IAP_AdClaimBtn::inst->HideDown();
    VipPack::inst->TryToHideDown();
}

void PlanetsMenu::Deact() {
    // A map already closing has hidden its parts in HideDown, so only one that was fully on does
    // it here. The exchange makes the state OFF before the card can read it.
    if (std::exchange(flow.currState, FlowChecker::FlowState::OFF) == FlowChecker::FlowState::ON) {
        HideParts();
    }
    // Keeps a transition that was cut short from reaching EndTransition later.
    tweenShowHide.Break();
    planetsSceneController->HidePlanets();
    almostWhiteScreen->Deact();
    missionBtnsWrapper->Deact();
    enemyWeaken_main->Deact();
    screen->SetActive(false);
}

void PlanetsMenu::EndTransition() {
    if (flow.IsShowing()) {
        flow.currState = FlowChecker::FlowState::ON;
        planetSwipe->ShowUp();
        CheckLastCompleteMission(true);
        return;
    }
    // Comes before the event, so listeners to playPressed find the map off and its screen
    // inactive.
    Deact();
    if (missionStarted) {
        GameLoop::playPressed.Raise();
    }
}

void PlanetsMenu::OnMissionClicked(MissionPointer& pointer) {
    // The card may still refuse, for instance when it shows this mission already. Then
    // currentMission, the points bar and the sound are left alone.
    if (CanClick() && missionScreen->PrepareAndShow(pointer)) {
        currentMission = &pointer;
        somePlanetButtonsAlreadyPressed = true;
        nextWorldHintPP->HideDown();
        SoundPlayer::inst()->PlayButtonClick();
    }
}

void PlanetsMenu::OnPlanetUnlockClicked() {
    if (!CanClick()) {
        return;
    }
    if (!planetsSceneController->OnUnlockPressed()) {
        OopsMsg::inst->ShowUp("积分不足以解锁");
        SoundPlayer::inst()->PlayButtonClick();
        return;
    }
    // Set only for an unlock that went through, so a refused press does not hold back the
    // tournament window or promotions.
    somePlanetButtonsAlreadyPressed = true;
    unlockPE->Play();
    SoundPlayer::inst()->PlaySoundFX(planetUnlock, 1, 0, 1);
    SetMissionsAnimationActive(true);
    // Asked after the unlock, so that the bar gets the planet that comes next. It is null when
    // none is left, and the bar then shows only the amount.
    nextWorldHintPP->OnPlanetUnlocked(planetsSceneController->FindNextPlanetToUnlock());
    unlockRewards->GrantFor(planetsSceneController->currPlanet());
}

void PlanetsMenu::OnScreenTapOrSwipe() {
    enemyWeaken_main->ToggleTapToSelectMode(false, false);
    missionScreen->HideDown();
    // Has no effect on a bar that is already up, so the bar itself can call this method when it
    // has filled.
    ShowUpNextWorldHintPP(false);
}

void PlanetsMenu::ShowUpNextWorldHintPP(bool togglePlanet, int pointsBefore) {
    nextWorldHintPP->ShowUp(planetsSceneController->FindNextPlanetToUnlock(), togglePlanet, pointsBefore);
}

void PlanetsMenu::PlayWeakenHit() {
    SoundPlayer::inst()->PlayJoyfulNuke();
    almostWhiteScreen->Play();
    MainCamera::inst->EnableShaking(HIT_SHAKE_FORCE, true, HIT_SHAKE_TIME);
    // Shakes the card only if it is fully open, so a weakening made straight from the map passes
    // it by.
    missionScreen->OnEnemyWeaken_ShakeFX();
}

Routine PlanetsMenu::CheckShowTournamentWindowCRT() {
    co_await Seconds(TOURNAMENT_DELAY);
    // Checked after the wait, since by then the player may have closed the map, opened a mission
    // or unlocked a planet.
    if (flow.IsOn() && !somePlanetButtonsAlreadyPressed) {
        // Not over a lesson, which points at the tab bar that the panel covers.
        if (MedalTournament::inst->NeedToShowAutomatically() && !VipPack::inst->IsMenuActive() &&
            !Lessons::inst->InMenuTutorialActive()) {
            MedalTournament::inst->ShowUp();
        }
    }
}

Routine PlanetsMenu::TryToShowIAPpromosCRT() {
    co_await Seconds(PROMOTION_DELAY);
    const MedalTournament& tournament = *MedalTournament::inst;
    // Gives way to the tournament, whether its window is open already or still due. This wait is
    // 0.4 against the tournament's 0.8, so checking for an open window alone would not be enough.
    if (!somePlanetButtonsAlreadyPressed && !tournament.NeedToShowAutomatically() &&
        !tournament.IsMenuActive()) {
        IAP_Controller::inst->TryToShowPromo();
    }
}

void PlanetsMenu::Update() {
    if (flow.IsOn() && vipPoll.IsDue() && NX::GameCtrl::GetVipLevel() >= LEAST_VIP_LEVEL_FOR_OFFER) {
        VipPack::inst->TryToShowUp(false, false);
    }
}

} // namespace game
