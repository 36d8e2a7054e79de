#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// One icon of a reward burst. It jumps out of its parent's origin, hangs for a moment, and then swoops
// into a counter. Coins, cores and medals differ only in content.
class FlyingReward : public Component {
public:
    using Target = std::function<Vec3()>;

    // `first` and copies of it beside it, all hidden.
    static std::vector<Ref<FlyingReward>> MakePool(FlyingReward& first, int count);

    void Bind(Fields& fields) override;

    // `place` is its turn to leave, from 0 for the first of the burst towards 1. `target` is asked for a
    // world position when the jump is over. A flight under way is forgotten.
    void Play(float place, Target target, Action onArrived);

    // Ends the flight without an arrival.
    void Cancel();

private:
    // One leg of the flight.
    struct Leg {
        Vec3 from;
        Vec3 to;
        float scaleFrom = 0;
        float scaleTo = 0;
    };

    void Update() override;

    void StartSpin();
    void Step(float progress);
    void EndLeg();
    void HeadHome();
    void Arrive();

    float reach = 190;
    float jumpTime = 0.5f;
    float pause = 0.2f;
    float homeTime = 0.75f;
    Vec2 jumpScale{55, 70}; // A range to draw from.
    float homeScale = 32;
    Vec2 spinSpeed{0};

    Target target;
    Action onArrived;
    Leg leg;
    float wait = 0;
    bool jumping = false; // The jump is in the parent's space, the way home in the world's.
    bool bendsSideways = false;
    Vec3 spinAxis;
    float spinRate = 0;
    float spinShare = 1;
    TweenValue tweenFly{1, [this](float v) { Step(v); }};
};

} // namespace game
