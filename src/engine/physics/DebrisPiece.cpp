/*
 * Wraps a node's meshes in a convex hull and lets a Bullet body carry it. The constructor places
 * the body where the node is and adds it to the world; after each step MoveNode copies the pose
 * back. Scale goes the other way, from node to hull, through FollowScale. The destructor leaves
 * the world, which must therefore outlive the piece.
 */
#include "engine/physics/DebrisPiece.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/DebrisWorld.h"
#include "engine/physics/NodeOutline.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float HULL_MARGIN = 0.02f;
constexpr float AIR_DRAG = 0.05f;
constexpr float SPIN_DRAG = 0.3f;
constexpr float ROLLING_FRICTION = 0.02f; // Without it a round piece never comes to rest.

} // namespace

DebrisPiece::DebrisPiece(DebrisWorld& world, Node& node, const RigidBody::Matter& matter)
    : world(world), node(node), maxSpin(matter.maxSpin), scale(node.WorldScale()) {
    // The hull has to exist first, since the inertia is computed from it.
    BuildHull();
    btVector3 inertia;
    hull.calculateLocalInertia(matter.mass, inertia);
    body.setMassProps(matter.mass, inertia);
    // Bullet puts a body's origin at its centre of mass, so the hull's points are relative to
    // `center` and the body starts there, not at the node's origin.
    body.setCenterOfMassTransform(btTransform(ToBullet(node.Rotation()), ToBullet(node.ToWorld(center))));
    body.setRestitution(matter.bounce);
    body.setFriction(matter.friction);
    body.setRollingFriction(ROLLING_FRICTION);
    body.setDamping(AIR_DRAG, SPIN_DRAG);
    world.Add(body);
}

DebrisPiece::~DebrisPiece() {
    world.Remove(body);
}

void DebrisPiece::AddImpulse(Vec3 impulse) {
    // An impulse alone does not wake a sleeping body.
    body.activate();
    body.applyCentralImpulse(ToBullet(impulse));
}

void DebrisPiece::AddTorqueImpulse(Vec3 torque) {
    body.activate();
    body.applyTorqueImpulse(ToBullet(torque));
    LimitSpin();
}

void DebrisPiece::FollowScale() {
    constexpr float NOTICEABLE = 1e-4f;
    const Vec3 current = node.WorldScale();
    if (glm::distance(current, scale) > NOTICEABLE) {
        scale = current;
        hull.setLocalScaling(ToBullet(scale));
        world.ForgetContacts(body);
        body.activate();
    }
}

void DebrisPiece::MoveNode() {
    LimitSpin();
    const btTransform& pose = body.getCenterOfMassTransform();
    node.SetRotation(FromBullet(pose.getRotation()));
    // The rotation must be set before this, because ToWorld(center) depends on it. The node is
    // shifted by the gap between the body's origin and where its own centre now lies.
    node.SetPosition(node.Position() + FromBullet(pose.getOrigin()) - node.ToWorld(center));
}

void DebrisPiece::BuildHull() {
    std::vector<Vec3> points = OutermostPoints(node);
    if (points.empty()) {
        points.emplace_back(0);
    }
    Bounds bounds;
    for (const Vec3& point : points) {
        bounds.Add(point);
    }
    center = bounds.Center();
    for (const Vec3& point : points) {
        // The false puts off recomputing the hull's bounds, which setLocalScaling below does once
        // for all points.
        hull.addPoint(ToBullet(point - center), false);
    }
    hull.setMargin(HULL_MARGIN);
    hull.setLocalScaling(ToBullet(scale));
}

void DebrisPiece::LimitSpin() {
    const btVector3 spin = body.getAngularVelocity();
    if (spin.length() > maxSpin) {
        body.setAngularVelocity(spin.normalized() * maxSpin);
    }
}

} // namespace engine
