#pragma once

#include "game/battle/controls/ControlButtonPresentationMode.h"
#include "game/core/tween/TweenValue.h"

namespace game {

// Carries a control button about: in from the edge of the screen, after the finger, back to its place and
// out again. It sits on the button's parent, and moves in real time.
class ControlButtonMover : public Component {
public:
    void Bind(Fields& fields) override;

    // Takes the node's pose as the default place.
    void Init();

    void SlideIn(ControlButtonPresentationMode mode, float delay);
    void PlaceAtOnce(ControlButtonPresentationMode mode);
    void SlideOut(float delay, Action onGone);

    void MoveTo(Vec2 position, float time, Easing easing, Action onComplete);
    void MoveHome(Action onComplete = {});

    // Catches up with the finger and stays with it, until it is stopped or sent elsewhere.
    void FollowFinger();
    void StopFollowing();
    bool IsFollowing() const { return following; }

    // The place of the layout in force. Setting it moves the default layout's place.
    Vec2 posStd() const { return Home().position; }
    Vec3 rotStd() const { return Home().rotation; }
    void SetPosStd(Vec2 position) { placeStd.position = position; }
    void SetRotStd(Vec3 rotation) { placeStd.rotation = rotation; }
    // Where the layout in force comes in from.
    Vec2 getPosPrepare() const;

private:
    struct Place {
        Vec2 position;
        Vec3 rotation;
    };

    void Update() override;

    const Place& Home() const;
    Place UnderFinger() const;
    void Move(const Place& target, float time, Easing easing, float delay, Action onComplete);
    void Step(float progress);
    void Put(const Place& place);

    Vec2 posPrepare; // Off the screen.
    Vec2 posPrepareAlt;
    Place placeStd;
    Place placeAlt;
    Place placeAlt2;
    float posToRotRatio = 0; // Units of x to a degree of yaw.
    ControlButtonPresentationMode presentationMode = ControlButtonPresentationMode::DEFAULT;

    Place from;
    Place to;
    bool following = false;
    TweenValue tweenStickTo{1, [this](float progress) { Step(progress); }};
};

} // namespace game
