#pragma once

#include "engine/physics/RigidBody.h"
#include "game/core/tween/MyPath.h"

namespace game {

// Carries a node along a path. A plain node takes the path's points as local ones, a rigid body as the
// world's.
class TweenPath : public Tween {
public:
    TweenPath(Node& affected, std::span<Node* const> pathTransforms, float time, Easing easing = {})
        : Tween(time, time, std::move(easing)), path(pathTransforms), affected(&affected) {
        SetTime(time);
    }

    TweenPath(RigidBody& affected, std::span<Node* const> pathTransforms, float time, Easing easing = {})
        : TweenPath(affected.Owner(), pathTransforms, time, std::move(easing)) {
        space = Space::WORLD;
    }

    void UpdateAffectedTransform(float percent) const { path.UpdateTransform(*affected, percent, space); }

    MyPath path;

private:
    void PrepareCycle(bool forward) override { isForward = forward; }
    void Apply(float eased) override { UpdateAffectedTransform(isForward ? eased : 1 - eased); }
    void ApplyFinal() override { Apply(1); }

    Ref<Node> affected;
    Space space = Space::LOCAL;
    bool isForward = true;
};

} // namespace game
