#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/TransformValues.h"

namespace engine {
class MeshRenderer;
class RigidBody;
} // namespace engine

namespace game {

// What flies off when a body part is destroyed: a node with a renderer and a rigid body.
class EnemyModuleTossed : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void SetEmissionColor(Color color);

    // `force` is both its impulse and, one way round or the other, its spin.
    void TossAway(Vec3 force);
    void Disable();

private:
    Ref<Node> rootBoneTransform; // Debris that is not the part itself starts here,
    Ref<Node> leafBoneTransform; // pointing at this.
    bool disposable = false;
    float disposeDelay = 1;
    float disposeTime = 1;

    Ref<MeshRenderer> meshRenderer;
    Ref<RigidBody> rigidbody;
    TransformValues poseStd;
    TweenValue tweenDispose{1, 0, 1, [this](float size) { Owner().SetLocalScale(poseStd.scale * size); }};
};

} // namespace game
