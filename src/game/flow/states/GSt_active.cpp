/*
 * Runs the fight's input. Apply fills the three slots of InputListener with this state's handlers,
 * which turn pointer presses, drags and releases into calls on ObservableParent. It also wakes the
 * enemy and decides whether a tutorial or the ordinary control buttons open the fight. In
 * development, keys can drive both fighters as well.
 */
#include "game/flow/states/GSt_active.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/input/InputListener.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/publishing/PalvexKit.h"

namespace game {
namespace {

// Pixels divided by pixels per inch give inches, and an inch is 2.54 cm: 300 pixels at a density
// of 300 are 2.54. A drag of the same physical length thus counts the same on a dense and a coarse
// screen.
Vec2 PointerInCentimetres() {
    return Input::PointerPosition() / Screen::Density() * 2.54f;
}

// T holds the enemy's block for as long as it is down, and the second button does the same for the
// player. Dodges go by the release of an arrow, so holding one does not repeat them.
void HandleFightKeys() {
    static constexpr std::pair<Key, DamageType> STRIKES[] = {
        {Key::R, DamageType::SIMPLE}, {Key::F, DamageType::HARD}, {Key::G, DamageType::PROJECTILE}};
    for (const auto& [key, damageType] : STRIKES) {
        if (Input::WasKeyPressed(key)) {
            EnemyController::inst->Strike(damageType);
        }
    }
    if (Input::WasKeyPressed(Key::T)) {
        EnemyController::inst->StartBlocking();
    }
    if (Input::WasKeyReleased(Key::T)) {
        EnemyController::inst->EndBlocking();
    }

    if (Input::WasKeyPressed(Key::SECOND_BUTTON)) {
        PlayerController::inst->StartBlocking();
    }
    if (Input::WasKeyReleased(Key::SECOND_BUTTON)) {
        PlayerController::inst->RequestReleaseAction();
    }
    for (const Key arrow : {Key::LEFT, Key::RIGHT}) {
        if (Input::WasKeyReleased(arrow)) {
            PlayerController::inst->Dodge(arrow == Key::LEFT);
        }
    }
}

} // namespace

PerRun<GSt_active> GSt_active::inst;

void GSt_active::Apply() {
    ClearInputSlots();
    InputListener::inst->MouseDown_delegate = [this] { OnMouseDown(); };
    InputListener::inst->MouseUp_delegate = [this] { OnMouseUp(); };
    InputListener::inst->Update_delegate = [this] { OnUpdate(); };
    // The state object is used again for later fights. Without the reset, a press left over from
    // the last one would drag the aim before a new press had set its start.
    mousePressed = false;

    PlayerPrefsController::AddLvlAttemptsCount();
    EnemyController::inst->OnActivate();

    VibrationUnit::Vibrate(12);

    TutorialController& tutorial = *TutorialController::inst;
    // A revived player continues the same fight and gets no tutorial. Where a tutorial does start,
    // it takes the place of the buttons' OnActive call.
    if (!revive && tutorial.IsTutorialRequired()) {
        tutorial.StartTutorial();
    } else if (!revive && tutorial.IsTutorialBlockRequired()) {
        tutorial.StartBlockTutorial();
    } else {
        ControlButtonsController::inst->OnActive();
    }

    PalvexKit::TrackLevelEvents(PalvexKit::LevelEvents::START, PlayerPrefsController::level);
}

void GSt_active::OnMouseDown() {
    mousePressed = true;
    ObservableParent::inst->SetMousePosStart(PointerInCentimetres());
}

void GSt_active::OnMouseUp() {
    mousePressed = false;
    ObservableParent::inst->OnMouseReleased();
}

void GSt_active::OnUpdate() {
    if (mousePressed) {
        ObservableParent::inst->OnDrag(PointerInCentimetres());
    }
    if (GameLoop::isEditor) {
        HandleFightKeys();
    }
}

} // namespace game
