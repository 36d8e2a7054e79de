#pragma once

#include "engine/math/Curve.h"
#include "game/core/tween/TweenValue.h"

namespace game {

// How the league's robot sways its aim while it winds up: its aim bone moves from target to target,
// each time along another of its curves, with pauses between, and at the end returns to rest. The
// animator poses the body; this turns the aim bone after it.
class PlayerEnemyAim {
public:
    void Bind(Fields& fields);
    // `onMovement` is asked as a movement ends and again before the next begins; it may end the aiming.
    void Init(Action onMovement, std::function<void(float)> onStep);

    // After a short pause of its own.
    void Start();
    // The next movement of the aim: rolled about z for a blade, about x and y for the rest.
    void MoveToRandomTarget(bool roll);
    void Restore(float time);
    // Once the animator has posed the body.
    void Apply() const;

    float MovementTime() const { return tween.Duration(); }

private:
    void Step(float progress);

    Ref<Node> bone;
    Vec3 rest{-8.565f, 0, 0};
    float pitchFrom = -18.565f;
    float pitchTo = 9.565f;
    float yawRange = 10;
    float rollRange = 35;
    std::vector<Curve> curves;
    Curve restoreCurve;
    float timeMin = 0.25f;
    float timeMax = 2.5f;
    float delayMin = 0.025f;
    float delayMax = 1;

    Vec3 from{0};
    Vec3 change{0};
    const Curve* curve = nullptr;
    int curveID = -1;
    Vec3 rotation{0};
    bool applying = false;
    std::function<void(float)> stepped;
    TweenValue tween{1, [this](float progress) { Step(progress); }};
};

} // namespace game
