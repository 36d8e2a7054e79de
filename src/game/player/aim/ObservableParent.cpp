/*
 * Moves and turns the aim node: by drags while a fire button is held, by a tween back to rest
 * afterwards, and by the fall and rise of a knock-out and revive. These moves share one pair of
 * poses, from and to, so starting one overwrites the ends of another. While the player aims,
 * Update renews the highlights each frame, and IsRaycastingEnemy later relies on them when the ray
 * itself misses. Init must run first, since it sets the instance pointers and the tween callbacks.
 */
#include "game/player/aim/ObservableParent.h"

#include "game/battle/camera/MainCamera.h"
#include "game/battle/controls/ControlButtonAttack.h"
#include "game/battle/hud/Scope.h"
#include "game/core/GameLoop.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/AimQueries.h"
#include "game/player/aim/PlayerRobotParent.h"
#include "game/player/robot/PlayerRobot.h"

namespace game {
namespace {

constexpr float RESTORE_TIME = 0.75f;
// The view lingers for this long after a touch that pressed a button of the fight, and for
// RESTORE_DELAY after any other.
constexpr float RESTORE_DELAY_AFTER_BUTTON = 0.5f;
constexpr float RESTORE_DELAY = 0.1f;
constexpr float SWORD_RESTORE_TIME = 0.5f;
constexpr float KNOCK_OUT_PITCH = 27;
constexpr float ARMS_NEAR_GROUND_AT = 0.28f; // Of the fall.

void SetArmsShadows(bool enabled) {
    PlayerController::inst->playerRobot()->SetArmsShadowsEnabled(enabled);
}

} // namespace

void ObservableParent::Bind(Fields& fields) {
    fields.Optional("posDef", posDef);
    fields.Optional("rotDefault", rotDefault);
    fields.Optional("posLootBox", posLootBox);
    fields.Required("lootBoxStage", lootBoxStage);
    fields.Optional("knockOutPos", knockOutPos);
    fields.Optional("rotRange", rotRange);
    fields.Optional("rotStepModifier", rotStepModifier);
    fields.Optional("swordRotStepModifier", swordRotStepModifier);
    fields.Required("knockOutRotXCurve", knockOutRotXCurve);
    fields.Required("knockOutPosYCurve", knockOutPosYCurve);
    fields.Required("splashDamageCurve", splashDamageCurve);
}

void ObservableParent::Init() {
    inst = this;
    CameraRig::inst = this;
    tweenRestoreRot.onComplete = aim::ClearHighlights;
    tweenDelayBeforeRestoreRot.onComplete = [this] { OnRestoreDelayOver(); };
    tweenWavingOnPrepare.looping = Tween::Looping::PING_PONG;
    // The arms' shadows are on from 28% of the fall until the revive has played out.
    tweenKnockOut.tweenEvent.emplace([] { SetArmsShadows(true); }, ARMS_NEAR_GROUND_AT);
    tweenRevive.onComplete = [] { SetArmsShadows(false); };
    // Only the depth comes from the stage; x and y stay as bound.
    posLootBox.z = lootBoxStage->LocalPosition().z;
    // Drops the subscriptions of an earlier Init, so that a press is not handled twice.
    buttonPresses.clear();
    buttonPresses.push_back(ControlButton::anyPressed.Subscribe([this] { onControlButtonPressed = true; }));
    buttonPresses.push_back(ControlButtonAttack::aimTaken.Subscribe([this] { onFireButtonPressed = true; }));
}

void ObservableParent::Update() {
    // An action in preparation counts as aiming even when no pointer is down.
    const bool aiming = mouseIsPressed || PlayerController::inst->actionPreparing();
    if (!aiming || GameLoop::State() != GameStateType::ACTIVE) {
        return;
    }
    if (swordAimingMode) {
        aim::HighlightAlongBlade(Owner(), PlayerRobotParent::inst->Owner().Rotation());
    } else {
        aim::HighlightUnderRay(Owner());
    }
}

void ObservableParent::Prepare() {
    mouseIsPressed = false;
    Owner().SetLocalPosition(posDef);
    Owner().SetLocalAngles({});
    CheckStartWavingOnPrepare();
}

// A sway that is under way is left alone, so repeated calls do not make it jump. The direction is
// set anew because a ping-pong tween may have stopped on its way back.
void ObservableParent::CheckStartWavingOnPrepare() {
    if (tweenWavingOnPrepare.GetState() != Tween::State::ACTIVE) {
        tweenWavingOnPrepare.direction = Tween::Direction::FORWARD;
        tweenWavingOnPrepare.Start();
    }
}

// Refused during the fall, which reads the same from and to. The sway is stopped because it too
// sets the node's angles.
void ObservableParent::RestoreRotTo(Vec3 angles, float time) {
    if (tweenKnockOut.IsActive()) {
        return;
    }
    BreakWavingOnPrepare();
    from.rotation = Tween::GetRotation(Owner());
    to.rotation = angles;
    tweenRestoreRot.SetTime(time);
    tweenRestoreRot.Start();
}

// Must come before EvaluatePosTo, which blends between the two positions stored here. The
// rotations are left as they are, so a turn back to rest can go on meanwhile.
void ObservableParent::SetPosDiffTo(bool lootBox) {
    from.position = Owner().LocalPosition();
    to.position = lootBox ? posLootBox : posDef;
}

void ObservableParent::EvaluatePosTo(float percent) {
    Owner().SetLocalPosition(Lerp(from.position, to.position, percent));
}

void ObservableParent::SetMousePosStart(Vec2 mousePos) {
    mouseIsPressed = true;
    mouseLastPos = mousePos;
    // A touch takes the view over from the turn back to rest. In sword mode drags do not turn the
    // view, so the turn may finish.
    if (!swordAimingMode) {
        tweenRestoreRot.Break();
    }
}

void ObservableParent::OnDrag(Vec2 mousePos) {
    if (!onFireButtonPressed) {
        return;
    }
    const Vec2 drag = mousePos - std::exchange(mouseLastPos, mousePos);
    if (swordAimingMode) {
        const Vec3 roll = PlayerRobotParent::inst->Roll(drag.x * swordRotStepModifier);
        Scope::inst->SetSwordRotation(roll);
        return;
    }
    // The smaller range wins on each axis, so a held range can narrow the aim but never widen it.
    const Vec2 range = heldRange ? glm::min(*heldRange, rotRange) : rotRange;
    // With the default step of 12, a drag of (1, 0.5) from straight ahead gives a yaw of 12 and a
    // pitch of -6, both within the default 25.
    const Vec2 pitchYaw = Vec2(Tween::GetRotation(Owner())) + Vec2(-drag.y, drag.x) * rotStepModifier;
    Owner().SetLocalAngles({glm::clamp(pitchYaw, -range, range), 0});
}

void ObservableParent::OnMouseReleased() {
    mouseIsPressed = false;
    // Reads the button flag, so it must come before the flags are cleared below.
    tweenDelayBeforeRestoreRot.SetTime(onControlButtonPressed ? RESTORE_DELAY_AFTER_BUTTON : RESTORE_DELAY);
    tweenDelayBeforeRestoreRot.Start();
    onControlButtonPressed = onFireButtonPressed = false;
}

// If the pointer is down again by now, the view stays where it is. The highlights go in either
// case, and Update sets them again while the player aims.
void ObservableParent::OnRestoreDelayOver() {
    if (!mouseIsPressed) {
        RestoreRotToDef(RESTORE_TIME);
    }
    aim::ClearHighlights();
}

// Aiming a sword first brings the view back to its default, since drags then roll the arms;
// leaving the mode rolls the arms back.
void ObservableParent::SetSwordAimingMode(bool enabled, bool delay) {
    swordAimingMode = enabled;
    if (enabled) {
        RestoreRotToDef(SWORD_RESTORE_TIME);
        PlayerRobotParent::inst->StopRollingBack();
    } else {
        PlayerRobotParent::inst->RollBack(delay);
    }
}

void ObservableParent::OnKnockOut() {
    // Nothing reports the end of this touch any more, and it must not outlast a revive.
    mouseIsPressed = onControlButtonPressed = onFireButtonPressed = false;
    // Stopped before BeginMove changes from and to, which this tween would otherwise go on
    // applying against the fall.
    tweenRestoreRot.Break();
    BeginMove(knockOutPos, {});
    tweenKnockOut.Start();
}

void ObservableParent::OnRevive() {
    BeginMove(posDef, rotDefault);
    tweenRevive.Start();
}

// The present pose is the start, so a fall or rise goes on from wherever the node is.
void ObservableParent::BeginMove(Vec3 position, Vec3 angles) {
    from = TransformValues(Owner());
    to = TransformValues(position, angles);
}

// Pitch and height go their own way, apart from the easing of the other axes. The pitch runs
// evenly and gets the curve's share of 27 degrees on top, so a curve value of 0.5 adds 13.5. The
// height follows its own curve between the two ends.
void ObservableParent::Fall(float v) {
    Vec3 angles = Lerp(from.rotation, to.rotation, Easing::InOutQuad(v));
    angles.x = Lerp(from.rotation.x, to.rotation.x, v) + knockOutRotXCurve.Evaluate(v) * KNOCK_OUT_PITCH;
    Vec3 position = Lerp(from.position, to.position, Easing::InQuad(v));
    position.y = Lerp(from.position.y, to.position.y, knockOutPosYCurve.Evaluate(v));
    TransformValues(position, angles).ApplyTo(Owner());
    MainCamera::inst->SetKnockOutRotPercent(v);
}

void ObservableParent::Rise(float v) {
    Lerp(from, to, v).ApplyTo(Owner());
    MainCamera::inst->SetReviveRotPercent(v);
}

// More than a question: when the ray finds the enemy, this also highlights the modules in the
// splash, so calling it changes who shares the hit.
bool ObservableParent::IsRaycastingEnemy(float splashRadius) {
    const std::optional<Vec3> point = GetRaycastPos();
    if (!point) {
        // What the player saw highlighted is hit, even if it has just moved from under the ray.
        return aim::IsAnythingHighlighted();
    }
    aim::HighlightSplash(*point, splashRadius, splashDamageCurve);
    return true;
}

std::optional<Vec3> ObservableParent::GetRaycastPos() const {
    return aim::FindPointOnEnemy(Owner());
}

bool ObservableParent::isFacedToLeft() const {
    const float yaw = Owner().LocalAngles().y;
    // A turn to the left reads as an angle just below 360: a yaw of 350 faces left, one of 10 does
    // not.
    return yaw == 0 ? Tween::RandomBoolean() : yaw > 180;
}

} // namespace game
