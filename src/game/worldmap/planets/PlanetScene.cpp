/*
 * Runs one planet's model, lock badge and mission board. The model's angle has several writers,
 * and isUnlocked, selected and the turn tween decide which one acts: Update spins it unless the
 * planet is both unlocked and selected, otherwise FollowRing or the pack's turn moves it. Call
 * Init first, then Prepare, which builds the model and loads the saved side, then Select. A
 * finished pack turn ends in EndTurn, which shows the markers and reports to PlanetsMenu.
 */
#include "game/worldmap/planets/PlanetScene.h"

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {
namespace {

constexpr float POINTERS_SHOW_DELAY_START = 0.25f;
constexpr float NEW_ENEMY_AT = 0.4f; // A share of the turn.
// Both limits are degrees of a turn whose direction is drawn separately, so a new pack turns the
// planet by 200 to 600 degrees either way.
constexpr float LEAST_TURN = 200;
constexpr float MOST_TURN = 600;
constexpr float NO_SAVED_ROTATION = -1;

} // namespace

void PlanetScene::Bind(Fields& fields) {
    fields.Required("planetType", type);
    fields.Required("backgrounds", backgrounds);
    fields.Optional("enemies", enemies);
    fields.Required("model", modelFile);
    fields.Required("modelTransform", modelTransform);
    fields.Required("pointersHolder", pointersHolder);
    fields.Optional("planetLock", lock);
    fields.Required("leftPlanet", leftPlanet);
    fields.Required("rightPlanet", rightPlanet);
    fields.Required("rotatorRotOnThis", ringAngles);
    fields.Optional("rotSpeed", rotSpeed);
    fields.Check(!backgrounds.empty(), "a planet needs a background");
}

void PlanetScene::Init(const MissionBoard::Templates& templates, const Easing& curvePlanetsRotate) {
    // Earth counts as unlocked whatever the save says, so there is a planet to start on.
    isUnlocked = type == PlanetType::EARTH || PlayerPrefsController::GetPlanetUnlockedByType(type);
    if (lock) {
        lock->Init(*this);
    }
    rotStd = Owner().Rotation();
    board.Init(type, *pointersHolder, templates, enemies, static_cast<int>(backgrounds.size()));
    for (int id = 0; id < std::ssize(backgrounds); ++id) {
        backgrounds[id]->Init(type, id);
    }

    TweenValue& turn = tween_rotateAndShowNewMissionsPack;
    turn.easing = curvePlanetsRotate;
    turn.onPrepared = [this] { board.Hide(); };
    turn.tweenEvent.emplace(
        [this] {
            if (selected) {
                PlanetsMenu::inst->PlayNewEnemyFX();
            }
        },
        NEW_ENEMY_AT);
    turn.onComplete = [this] { EndTurn(); };
}

int PlanetScene::costPlanetPointsToUnlock() const {
    // The price table is indexed by the enum's value, so its entries must keep the order of
    // PlanetType.
    return MyFirebaseRemoteConfig::prices_medals_planets.at(static_cast<size_t>(type)).second;
}

bool PlanetScene::IsAffordable() const {
    return PlayerPrefsController::planetPoints >= costPlanetPointsToUnlock();
}

void PlanetScene::Prepare() {
    // Built on the first call only; later openings of the map reuse the model.
    if (!model) {
        model = &Scene::Instantiate(modelFile, modelTransform);
    }
    if (lock && !isUnlocked) {
        lock->Prepare(true);
    }
    LoadRotation();
    SetModelAngle(rotation);
}

void PlanetScene::Select() {
    selected = true;
    if (!isUnlocked) {
        if (lock) {
            lock->Show();
        }
        return;
    }
    LoadRotation();
    rotModelFrom = modelTransform->LocalAngles().y;
    rotModelDiff = SignedAngle(rotation - rotModelFrom);
    if (!board.Load()) {
        board.CreateNewMissionsPack();
        RotateToNewMissionsPack(0);
    } else {
        // An earlier turn may still be running. It would go on writing the model's angle and would
        // report through EndTurn, so it is broken before the loaded pack is shown.
        tween_rotateAndShowNewMissionsPack.Break();
        board.Show(POINTERS_SHOW_DELAY_START);
    }
}

void PlanetScene::Unselect() {
    selected = false;
    if (isUnlocked) {
        board.Hide();
    } else if (lock) {
        lock->Hide();
    }
}

void PlanetScene::Update() {
    if (!selected || !isUnlocked) {
        // At the default speed of 25 degrees a second, a full spin takes 14.4 seconds.
        SetModelAngle(modelTransform->LocalAngles().y + rotSpeed * Time::Delta());
    }
}

void PlanetScene::FollowRing(float progress) {
    // The ring and the pack's turn share rotModelFrom and rotModelDiff. Once a turn has begun
    // these describe the turn, so the ring's progress must not be applied to them.
    if (isUnlocked && !tween_rotateAndShowNewMissionsPack.IsActive()) {
        UpdateModelRotToStd(progress);
    }
}

void PlanetScene::UpdateModelRotToStd(float fraction) {
    // From 30 degrees with a difference of 60, a fraction of 0.5 puts the model at 60 and a
    // fraction of 1 at 90.
    SetModelAngle(rotModelFrom + rotModelDiff * fraction);
}

void PlanetScene::SetModelAngle(float degrees) {
    modelTransform->SetLocalAngles({0, degrees, 0});
}

void PlanetScene::LoadRotation() {
    rotation = PlayerPrefsController::GetPlanetRotationByType(type);
    if (rotation == NO_SAVED_ROTATION) {
        rotation = Random::Range(0.0f, 360.0f);
        // A locked planet's random side is not saved, so it may get another one at the next load.
        if (isUnlocked) {
            PlayerPrefsController::SetPlanetRotationByType(type, rotation);
        }
    }
}

// Returns the way from the last saved side to the new one.
float PlanetScene::SaveNewRotation() {
    const float turn = Random::Range(LEAST_TURN, MOST_TURN);
    const float change = Tween::RandomBoolean() ? turn : -turn;
    // The sum is not wrapped to a full circle: 300 plus a turn of 500 is saved as 800.
    rotation += change;
    PlayerPrefsController::SetPlanetRotationByType(type, rotation);
    return change;
}

bool PlanetScene::CheckAndFixMissionPointers(bool needToHide) {
    if (board.HasOpenMission()) {
        return false;
    }
    board.CreateNewMissionsPack();
    if (needToHide) {
        RotateToNewMissionsPack(0);
        return true;
    }
    // Without hiding there is no turn. The front planet jumps to its new side with fresh markers,
    // while the others only save the side and take it up when they are next selected.
    SaveNewRotation();
    if (selected) {
        board.Deact();
        board.Show(POINTERS_SHOW_DELAY_START);
        SetModelAngle(rotation);
    }
    return true;
}

void PlanetScene::RotateToNewMissionsPack(float delay) {
    rotModelFrom = modelTransform->LocalAngles().y;
    // A planet that was spinning until now does not stand on its saved side.
    const float wayToSavedSide = SignedAngle(rotation - rotModelFrom);
    // The way to the saved side is measured first because SaveNewRotation moves that side. With
    // the model at 30, a saved side of 90 and a change of 200, the difference is 60 + 200 = 260,
    // which ends at 290, the new saved side.
    rotModelDiff = wayToSavedSide + SaveNewRotation();
    tween_rotateAndShowNewMissionsPack.Start(delay);
}

void PlanetScene::EndTurn() {
    // The player may have left during a turn that nothing waits for.
    PlanetsMenu::inst->OnNewMissionPackAnimationComplete(selected ? board.Show(0) : 0);
}

bool PlanetScene::OnUnlockPressed() {
    if (isUnlocked || !selected || !IsAffordable()) {
        return false;
    }
    // Set before the turn starts, because Update keeps spinning the model as long as the planet
    // counts as locked.
    isUnlocked = true;
    PlayerPrefsController::SetPlanetUnlockedByType(type);
    PlayerPrefsController::SetPlanetTypeSelected(type);
    if (lock) {
        lock->Hide();
    }
    board.CreateNewMissionsPack();
    RotateToNewMissionsPack(0);
    return true;
}

int PlanetScene::GetRandomBackgroundID() const {
    return Random::Range(0, static_cast<int>(backgrounds.size()));
}

Background& PlanetScene::GetBackgroundByID(int id) const {
    // Negative and too large ids fall back to entry 0, which exists because Bind demands a
    // background.
    return *backgrounds[id >= 0 && id < std::ssize(backgrounds) ? id : 0];
}

} // namespace game
