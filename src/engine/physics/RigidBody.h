#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DebrisPiece;

// Lets a node fly off as debris, with the shapes on and below it, and tumble over the ground. It starts
// out kinematic, that is, moved only by its parents and by code, and then costs nothing.
class RigidBody : public Component {
public:
    struct Matter {
        float mass = 1;
        float bounce = 0.35f;
        float friction = 0.7f;
        float maxSpin = 7; // Radians a second.
    };

    RigidBody();
    ~RigidBody() override;

    void Bind(Fields& fields) override;

    bool IsKinematic() const { return kinematic; }
    // Each call with false lets go of the body afresh, at rest, from where its node is now. From then on
    // physics writes the node's position and rotation; its scale may still be changed.
    void SetKinematic(bool isKinematic);

    // Both are in the world's axes, and do nothing to a kinematic or inactive body.
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 torque);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void Release();
    void Hold();
    // Returns whether the body is still moving.
    bool PrepareStep();
    void MoveNode();

    Matter matter;
    bool kinematic = true;
    std::unique_ptr<DebrisPiece> piece;
};

} // namespace engine
