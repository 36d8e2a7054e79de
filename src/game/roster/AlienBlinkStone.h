#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// One of the stones that circle the blinking alien. It rises from the ground to its place in its ring, bobs
// and tumbles there, and in a volley flies at the player and back. Its body part is a child of this node.
class AlienBlinkStone : public Component {
public:
    void Bind(Fields& fields) override;

    // `onHit` deals the damage of a flight.
    void Init(Action onHit);
    void Prepare();
    // Takes it out of play until the next fight.
    void Disable();

    void Shoot(float delay);
    bool IsInPlay() const { return active; }

private:
    void Update() override;

    void StopMoving();
    void Float();
    void Launch();
    void FlyOut(float v);
    void FlyBack(float v);
    void PlaceInFlight(Vec3 to, float sideways, float along);

    Curve curveStoneFlyX;

    bool active = false;
    Vec3 posStd;
    Vec3 posFrom; // In its ring while it rises or bobs, in the world while it flies.
    Vec3 rotSpeed;
    Vec3 rotSpeedMax;
    float rotSpeedMultiplier = 1;

    TweenValue tweenRise{1, [this](float v) { Owner().SetLocalPosition(Lerp(posFrom, posStd, v)); },
                         Easing::InOutQuad};
    TweenValue tweenFloat{1, 2, {}, Easing::InOutQuad};
    TweenValue tweenFlyOut{0.275f, [this](float v) { FlyOut(v); }};
    TweenValue tweenFlyBack{0.75f, [this](float v) { FlyBack(v); }};
    TweenValue tweenRotSpeed{1, [this](float v) { rotSpeed = rotSpeedMax * v; }};
};

} // namespace game
