/*
 * Moves a button's node between poses made of a position and a turn. Slides, hops and the
 * catching-up with the finger all go through Move, which runs the one tween from the present pose
 * to a target, so a new move replaces the one under way. While the button follows the finger,
 * Update renews that target every frame. Init must come first, as the default place and the ratio
 * of position to yaw are read from the node there.
 */
#include "game/battle/controls/ControlButtonMover.h"

#include "engine/platform/Input.h"
#include "game/ui/input/GUI_Parent.h"

namespace game {
namespace {

constexpr float SLIDE_IN_TIME = 0.4f;
constexpr float SLIDE_OUT_TIME = 0.45f;
constexpr float HOP_TIME = 0.2f;
constexpr float MAX_YAW = 30;

// Less than the panel's height above the screen's edge, so the button rides clear above the finger.
constexpr float FINGER_OFFSET_Y = -85;

} // namespace

void ControlButtonMover::Bind(Fields& fields) {
    fields.Required("posPrepare", posPrepare);
    fields.Optional("posPrepareAlt", posPrepareAlt);
    fields.Optional("posStdAlt", placeAlt.position);
    fields.Optional("rotStdAlt", placeAlt.rotation);
    fields.Optional("posStdAlt2", placeAlt2.position);
    fields.Optional("rotStdAlt2", placeAlt2.rotation);
}

void ControlButtonMover::Init() {
    placeStd = {Owner().AnchoredPosition(), Tween::GetRotation(Owner())};
    // For example, a place at x 300 with a yaw of 15 gives 20 units to a degree, so a finger at x
    // 200 turns the button by 10. A place without yaw gives 0, which UnderFinger takes as no turn
    // at all.
    posToRotRatio = placeStd.rotation.y == 0 ? 0 : placeStd.position.x / placeStd.rotation.y;
    tweenStickTo.unscaledDeltaTime = true;
}

void ControlButtonMover::SlideIn(ControlButtonPresentationMode mode, float delay) {
    presentationMode = mode;
    // The start pose is put on before the delay runs, so the button waits there and not where it
    // was last left.
    Put({getPosPrepare(), Home().rotation});
    Move(Home(), SLIDE_IN_TIME, Easing::OutQuad, delay, {});
}

void ControlButtonMover::PlaceAtOnce(ControlButtonPresentationMode mode) {
    presentationMode = mode;
    following = false;
    // A move still running would pull the button away from its place at the next step.
    tweenStickTo.Break();
    Put(Home());
}

void ControlButtonMover::SlideOut(float delay, Action onGone) {
    Move({posPrepare, Home().rotation}, SLIDE_OUT_TIME, Easing::InQuad, delay, std::move(onGone));
}

void ControlButtonMover::MoveTo(Vec2 position, float time, Easing easing, Action onComplete) {
    Move({position, Home().rotation}, time, std::move(easing), -1, std::move(onComplete));
}

void ControlButtonMover::MoveHome(Action onComplete) {
    MoveTo(Home().position, HOP_TIME, Easing::OutQuad, std::move(onComplete));
}

void ControlButtonMover::FollowFinger() {
    Move(UnderFinger(), HOP_TIME, Easing::OutQuad, -1, {});
    // This has to follow Move, which clears the flag.
    following = true;
}

void ControlButtonMover::StopFollowing() {
    following = false;
}

void ControlButtonMover::Update() {
    if (!following) {
        return;
    }
    // During the catch-up only the tween's end shifts, so it still lands on a finger that has
    // moved on. Once the tween is over, the button is put under the finger directly.
    to = UnderFinger();
    if (!tweenStickTo.IsActive()) {
        Put(to);
    }
}

Vec2 ControlButtonMover::getPosPrepare() const {
    return presentationMode == ControlButtonPresentationMode::ALTERNATIVE_1 ? posPrepareAlt : posPrepare;
}

const ControlButtonMover::Place& ControlButtonMover::Home() const {
    switch (presentationMode) {
    case ControlButtonPresentationMode::ALTERNATIVE_1:
        return placeAlt;
    case ControlButtonPresentationMode::ALTERNATIVE_2:
        return placeAlt2;
    default:
        return placeStd;
    }
}

ControlButtonMover::Place ControlButtonMover::UnderFinger() const {
    Place place = Home();
    // The pointer is scaled to canvas units, and x is then counted from the middle: on a canvas
    // 2000 wide, 1500 becomes 500.
    place.position = Input::PointerPosition() * GUI_Parent::canvasToScreenRezRatio() +
                     Vec2(-GUI_Parent::canvasSize().x / 2, FINGER_OFFSET_Y);
    place.rotation.y =
        posToRotRatio == 0 ? 0 : std::clamp(place.position.x / posToRotRatio, -MAX_YAW, MAX_YAW);
    return place;
}

void ControlButtonMover::Move(const Place& target, float time, Easing easing, float delay,
                              Action onComplete) {
    following = false;
    from = {Owner().AnchoredPosition(), Tween::GetRotation(Owner())};
    to = target;
    tweenStickTo.easing = std::move(easing);
    tweenStickTo.onComplete = std::move(onComplete);
    tweenStickTo.SetTime(time);
    tweenStickTo.Start(delay);
}

void ControlButtonMover::Step(float progress) {
    Put({Lerp(from.position, to.position, progress), Lerp(from.rotation, to.rotation, progress)});
}

void ControlButtonMover::Put(const Place& place) {
    Owner().SetAnchoredPosition(place.position);
    Owner().SetLocalAngles(place.rotation);
}

} // namespace game
