#include "game/core/states/GSt_active.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/VibrationUnit.h"

namespace game {
namespace {

[[maybe_unused]] Vec2 PointerInCentimetres() {
    return Input::PointerPosition() / Screen::Density() * 2.54f;
}

void HandleFightKeys() {
    // TODO(enemy): R, F and G strike simple, hard and projectile; T down and up start and end the block

    // TODO(player): the second button blocks and releases; the arrows dodge on release
}

} // namespace

PerRun<GSt_active> GSt_active::inst;

void GSt_active::Apply() {
    ClearInputSlots();
    // TODO(battle): fill the down, up and per-frame slots with OnMouseDown, OnMouseUp and OnUpdate
    mousePressed = false;

    PlayerPrefsController::AddLvlAttemptsCount();
    // TODO(enemy): EnemyController::OnActivate

    VibrationUnit::Vibrate(12);

    // TODO(battle): set blockTutorialCompleteBeforeLevel; start a due tutorial unless `revive`, else OnActive

    // TODO(publishing): PalvexKit::TrackLevelEvents(Start, level)
}

void GSt_active::OnMouseDown() {
    mousePressed = true;
    // TODO(player): ObservableParent::SetMousePosStart(PointerInCentimetres())
}

void GSt_active::OnMouseUp() {
    mousePressed = false;
    // TODO(player): ObservableParent::OnMouseReleased
}

void GSt_active::OnUpdate() {
    if (mousePressed) {
        // TODO(player): ObservableParent::OnDrag(PointerInCentimetres())
    }
    if (GameManager::isEditor) {
        HandleFightKeys();
    }
}

} // namespace game
