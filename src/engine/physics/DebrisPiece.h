#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/RigidBody.h"

namespace engine {

class DebrisWorld;

// A node's stand-in in Bullet's world for as long as it flies. For this folder's sources only.
class DebrisPiece {
public:
    DebrisPiece(DebrisWorld& world, Node& node, const RigidBody::Matter& matter);
    DebrisPiece(const DebrisPiece&) = delete;
    ~DebrisPiece();

    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 torque);

    bool IsAwake() const { return body.isActive(); }

    // Debris is shrunk away at the end; it does so about its middle and stays on the ground.
    void FollowScale();
    void MoveNode();

private:
    void BuildHull();
    void LimitSpin();

    DebrisWorld& world;
    Node& node;
    float maxSpin;
    Vec3 center{0}; // Of mass, in the node's space.
    Vec3 scale{1};
    btConvexHullShape hull;
    btRigidBody body{1, nullptr, &hull};
};

} // namespace engine
