/*
 * Keeps flat buttons lying over things of the 3D planet by projecting their positions anew in
 * LateUpdate. A press on a marker's button either opens its mission or, in select mode, leads
 * through a video to a weakening. The projectile then flies to the marker, and
 * weakenAnimationActive holds back the map's clicks until it is down.
 */
#include "game/worldmap/screen/MissionBtnsWrapper.h"

#include "game/battle/camera/MainCamera.h"
#include "game/ui/buttons/MyButton.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "game/worldmap/weaken/EnemyWeaken_main.h"

namespace game {
namespace {

constexpr float FLIGHT_TIME = 0.55f;

} // namespace

void MissionBtnsWrapper::Bind(Fields& fields) {
    fields.Required("missionPointersBtns", missionPointersBtns);
    fields.Required("planetLockBtn", planetLockBtn);
    fields.Required("projectile", projectile);
    fields.Required("trans_launchPos", trans_launchPos);
}

void MissionBtnsWrapper::Init() {
    for (int id = 0; id < std::ssize(missionPointersBtns); ++id) {
        missionPointersBtns[id]->onClick = [this, id] { OnMarkerPressed(id); };
    }
    planetLockBtn->onClick = [] { PlanetsMenu::inst->OnPlanetUnlockClicked(); };
}

void MissionBtnsWrapper::LateUpdate() {
    const PlanetScene& planet = PlanetsSceneController::inst->currPlanet();
    const PlanetLock* lock = planet.planetLock();
    // Nothing is covered on an unlocked planet. A locked one is covered at its lock badge, or at
    // the planet itself when it has no badge.
    Cover(planetLockBtn->Owner(), planet.unlocked() ? nullptr : lock ? &lock->Owner() : &planet.Owner());
    for (const Ref<MissionPointer>& pointer : planet.list_pointers()) {
        const bool isOpen = pointer->HasOpenMission() && pointer->IsShown();
        Cover(missionPointersBtns.at(pointer->pointerID())->Owner(), isOpen ? &pointer->Owner() : nullptr);
    }
    if (mPointer_toWeaken) {
        Cover(projectile->Owner(), &mPointer_toWeaken->Owner());
    }
}

void MissionBtnsWrapper::Cover(Node& cover, const Node* thing) const {
    cover.SetActive(thing != nullptr);
    if (thing) {
        cover.SetAnchoredPosition(MainCamera::inst->ProjectInto(Owner(), thing->Position()));
    }
}

void MissionBtnsWrapper::OnMarkerPressed(int pointerID) {
    if (!PlanetsMenu::inst->CanClick()) {
        return;
    }
    // The button index is used as a position in list_pointers, while LateUpdate finds the button
    // by pointerID, so the two numberings must agree.
    const Ref<MissionPointer> pointer =
        PlanetsSceneController::inst->currPlanet().list_pointers().at(pointerID);
    if (!EnemyWeaken_main::inst->IsSelecting()) {
        PlanetsMenu::inst->OnMissionClicked(*pointer);
    } else if (pointer->CanBeWeakened()) {
        EnemyWeaken_main::inst->WeakenForVideo([this, pointer] { StartEnemyWeaken(*pointer); });
    }
}

void MissionBtnsWrapper::StartEnemyWeaken(MissionPointer& pointer) {
    // Set before the launch, because the landing callback reads it to recolour the marker. The
    // weakening itself is written at once.
    mPointer_toWeaken = &pointer;
    pointer.OnEnemyWeaken_write();
    Cover(projectile->Owner(), &pointer.Owner());
    projectile->Launch(*trans_launchPos, FLIGHT_TIME,
                       [this] { mPointer_toWeaken->OnEnemyWeaken_SetColor(); });
}

} // namespace game
