/*
 * Turns the ring of planets and passes the map's requests to the one in front. The field current
 * may be a locked planet that is only being looked at, while lastUnlocked stays on an unlocked one
 * for saving and for league fights. The flowChecker field gates the ring: TogglePlanet acts only
 * when it is on, and the end of a turn switches it on again. Init sets up the planets and the
 * effects and must run before ShowPlanets, which prepares each planet and then selects the front
 * one.
 */
#include "game/worldmap/planets/PlanetsSceneController.h"

#include "engine/render/Climate.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/menus/tab_bar/MM_Btn_Missions.h"
#include "game/pvp/league/MatchmakingScreen.h"
#include "game/worldmap/boost/CoreBoostedLvlController.h"

namespace game {
namespace {

constexpr float CAMERA_TIME = 0.55f;
constexpr float NEW_PACK_DELAY = 1.04f;

} // namespace

void PlanetsSceneController::Bind(Fields& fields) {
    // GetPlanetByType uses the enum's value as an index into the ring, so the planets must be
    // listed in the order of PlanetType.
    fields.Required("planets", ring);
    fields.Required("circleTransform", circleTransform);
    fields.Required("templates", templates);
    fields.Required("curvePlanetsRotate", curvePlanetsRotate);
    fields.Required("hardness", hardness);
    fields.Required("effects", mapEffects);
    fields.Required("coreBoostedLvlController", coreBoostedLvlController);
    fields.Optional("rotatorTime", rotatorTime);
}

void PlanetsSceneController::Init() {
    inst = this;
    MainCamera::inst->spaceAtmosphere = [this] { return GetAtmosphere(); };
    leagueFight = MatchmakingScreen::fightBegins.Subscribe([this] { DressLeagueArena(); });
    for (const Ref<PlanetScene>& planet : ring) {
        planet->Init(templates, curvePlanetsRotate);
    }
    tweenRotator.SetTime(rotatorTime);
    tweenRotator.onComplete = [this] { flowChecker.currState = FlowChecker::FlowState::ON; };
    LoadFrontPlanet();
    mapEffects->Init();
    coreBoostedLvlController->Init();
    Owner().SetActive(false);
}

void PlanetsSceneController::LoadFrontPlanet() {
    // Both can share the saved planet because the type is saved only for planets that are
    // unlocked.
    current = lastUnlocked = &GetPlanetByType(PlayerPrefsController::GetPlanetTypeSelected());
}

void PlanetsSceneController::ShowPlanets(bool toggleImmediately) {
    Owner().SetActive(true);
    // Cleared together with the effects, so that the flag does not claim sights and a veil that
    // Reset has just removed.
    weakenMode_toggleOn = false;
    mapEffects->Reset();

    LoadFrontPlanet();
    circleTransform->SetLocalAngles(current->rotatorRotOnThis());
    for (const Ref<PlanetScene>& planet : ring) {
        planet->Prepare();
        planet->KeepRotation();
    }
    // Needs the loop above: Select measures from the model's present angle, which Prepare has just
    // set to the saved side.
    current->Select();
    MainCamera::inst->GotoPlanetsMenu(toggleImmediately ? 0 : CAMERA_TIME);
    flowChecker.currState = FlowChecker::FlowState::ON;
}

void PlanetsSceneController::HidePlanets() {
    Owner().SetActive(false);
    // A turn left running would set the flow back to ON when it completes, although the map is
    // hidden.
    tweenRotator.Break();
    coreBoostedLvlController->Deact();
    current->Unselect();
    flowChecker.currState = FlowChecker::FlowState::OFF;
}

void PlanetsSceneController::TogglePlanet(PlanetScene& target) {
    if (!IsIdle()) {
        return;
    }
    current->Unselect();
    current = &target;
    // Selected before the ring starts, because Select records the start angle and the difference
    // that FollowRing applies during the turn.
    target.Select();
    // A locked target comes to the front but changes neither lastUnlocked nor the save, so the map
    // next opens on the unlocked planet.
    if (target.unlocked()) {
        lastUnlocked = &target;
        PlayerPrefsController::SetPlanetTypeSelected(target.planetType());
    }
    rotatorRotFrom = circleTransform->LocalAngles();
    // Measured from where the ring really stands, so progress 0 leaves it in place and progress 1
    // brings it to the target's angles.
    rotatorRotDiff = SignedAngles(target.rotatorRotOnThis() - rotatorRotFrom);
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    tweenRotator.Start();
    SoundPlayer::inst()->PlayButtonClick();
}

void PlanetsSceneController::TurnRing(float progress) {
    circleTransform->SetLocalAngles(rotatorRotFrom + rotatorRotDiff * progress);
    current->FollowRing(progress);
    for (const Ref<PlanetScene>& planet : ring) {
        // Has to follow the change to the ring's angles, since it undoes the rotation that the
        // ring has just passed on to its planets.
        planet->KeepRotation();
    }
}

Background& PlanetsSceneController::GetCurrentBG() const {
    const BackgroundID saved = PlayerPrefsController::GetPlanetBGselected();
    return GetPlanetByType(saved.planet).GetBackgroundByID(saved.id);
}

PlanetScene* PlanetsSceneController::FindNextPlanetToUnlock() const {
    // Takes the first locked planet in ring order, whether or not it is affordable, and gives null
    // once all are unlocked.
    const auto locked = std::ranges::find_if(ring, [](const auto& planet) { return !planet->unlocked(); });
    return locked == ring.end() ? nullptr : locked->Get();
}

bool PlanetsSceneController::CanUnlockNewPlanet() const {
    return std::ranges::any_of(
        ring, [](const auto& planet) { return !planet->unlocked() && planet->IsAffordable(); });
}

bool PlanetsSceneController::OnUnlockPressed() {
    if (!current->OnUnlockPressed()) {
        return false;
    }
    lastUnlocked = current;
    MM_Btn_Missions::inst->CheckAndStartNotif();
    return true;
}

bool PlanetsSceneController::CheckAndFixMissions(bool needToHideMissions) {
    bool isFrontNew = false;
    for (const Ref<PlanetScene>& planet : ring) {
        const bool isFront = planet == current;
        // Each unlocked planet is checked, even after one has received a pack. Only the front one
        // can be asked to hide its markers and turn; a new pack elsewhere does not affect the
        // result.
        if (planet->unlocked() && planet->CheckAndFixMissionPointers(isFront && needToHideMissions)) {
            isFrontNew |= isFront;
        }
    }
    return isFrontNew;
}

bool PlanetsSceneController::CheckStartLastCompleteMissionFX(MissionID mission, Action onComplete) {
    MissionPointer& pointer = *GetPlanetByType(mission.planet).list_pointers().at(mission.pointerID);
    pointer.SetState(MissionPointerState::MISSION_COMPLETE, true, true);
    mapEffects->PlayMissionComplete(pointer, std::move(onComplete));
    // The answer concerns the planet in front, even if the mission belongs to another one. A
    // locked front planet gives false, so no new pack is started for it.
    return current->unlocked() && !current->HasOpenMission();
}

int PlanetsSceneController::StartNewMissionsPackFX() {
    const int burst = mapEffects->PlayAreaCleared();
    current->CreateNewMissionsPack();
    // The delay lets the burst play first. With the 1.04 second wait and the 1.6 second turn, the
    // new markers start to appear after about 2.64 seconds.
    current->RotateToNewMissionsPack(NEW_PACK_DELAY);
    return burst;
}

bool PlanetsSceneController::ToggleWeakenSights(bool toggleOn) {
    if (toggleOn == weakenMode_toggleOn) {
        return false;
    }
    // Old sights are cleared before the search for targets. If none is found, the flag stays off
    // and the veil is left as it is.
    mapEffects->HideWeakenSights();
    if (toggleOn) {
        bool hasTarget = false;
        for (const Ref<MissionPointer>& pointer : current->list_pointers()) {
            if (current->unlocked() && pointer->CanBeWeakened()) {
                mapEffects->ShowWeakenSight(*pointer);
                hasTarget = true;
            }
        }
        if (!hasTarget) {
            return false;
        }
    }
    weakenMode_toggleOn = toggleOn;
    mapEffects->ToggleDarken(toggleOn);
    return true;
}

// Not the planet in front, which may be a locked one that the player only looked at.
void PlanetsSceneController::DressLeagueArena() const {
    const PlanetScene& planet = currUnlockedPlanet();
    // Saved before the background is set, because GetCurrentBG reads this choice back from the
    // save.
    PlayerPrefsController::SetPlanetBGselected({planet.planetType(), planet.GetRandomBackgroundID()});
    BackgroundController::inst->SetCurrBackground(GetCurrentBG());
    BackgroundController::inst->PrepareCurrBackground(false);
}

Atmosphere PlanetsSceneController::GetAtmosphere() const {
    return Owner().Require<Climate>().GetAtmosphere();
}

void PlanetsSceneController::FaceCamera(Node& node) const {
    node.LookAt(MainCamera::inst->transform().Position(), Owner().Up());
}

} // namespace game
