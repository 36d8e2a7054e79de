#pragma once

#include "game/core/tween/TweenLoop.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A core knocked out of an enemy. It flies out towards the player and then into the cores counter, all in
// its parent's space.
class CoreItem : public Component {
public:
    void Bind(Fields& fields) override;

    // It waits for `delayCount` others to leave first.
    void Show(Vec3 spawnPos, Vec3 posMedian, int delayCount);

    bool IsFree() const { return stage == Stage::FREE; }
    bool IsFlyingOut() const { return stage == Stage::OUT; } // Or waiting to.

private:
    enum class Stage { FREE, OUT, IN };

    void Appear();
    void Fly(float progress);
    void Swing(float progress);
    void EndStage();
    void Arrive();
    Vec3 BehindCounter() const;

    Ref<Node> shell;
    Ref<ParticleSystem> shineFX;
    std::vector<Ref<ParticleSystem>> collectFXs;
    Curve outerRotYCurve;
    float arrivalDistance = 3; // From the eye.

    Stage stage = Stage::FREE;
    Vec3 from;
    Vec3 to;
    float swingAngle = 0;
    TweenValue tweenCollect{0.681f, [this](float v) { Fly(v); }};
    TweenLoop tweenOuterRotate{1.681f, TweenLoop::Rest{0}, [this](float v) { Swing(v); }};
};

} // namespace game
