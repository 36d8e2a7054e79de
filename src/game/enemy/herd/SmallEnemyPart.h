#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace engine {
class MeshRenderer;
class RigidBody;
} // namespace engine

namespace game {

// One of the pieces that a destroyed small enemy bursts into. It waits hidden inside the body, tumbles
// away in the world, shrinks to nothing and goes back.
class SmallEnemyPart : public Component {
public:
    void Init();
    // Thrown away from `explosionPos`, in the world.
    void Toss(Vec3 explosionPos);
    void Disable();

private:
    static constexpr float TOSS_IMPULSE = 10;
    static constexpr float TOSS_TORQUE = 720;
    static constexpr float DISPOSE_DELAY = 4;

    Ref<RigidBody> rigidbody;
    Ref<MeshRenderer> meshRenderer;
    Ref<Node> parentTransform;
    TransformValues poseStd;
    Vec3 scaleFrom{1};
    TweenValue tweenDispose{1, 0, 3, [this](float v) { Owner().SetLocalScale(scaleFrom * v); }};
};

} // namespace game
