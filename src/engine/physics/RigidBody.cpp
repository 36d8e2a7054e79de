/*
 * Switches a node between being held and flying as a DebrisPiece. The piece exists only while the
 * body is live and not kinematic, and impulses go nowhere without it. Physics drives flying bodies
 * by calling PrepareStep, then MoveNode after the simulation step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/data/Fields.h"
#include "engine/physics/DebrisPiece.h"
#include "engine/physics/Physics.h"

namespace engine {

RigidBody::RigidBody() = default;
// Defined here because unique_ptr needs the complete DebrisPiece to delete it.
RigidBody::~RigidBody() = default;

void RigidBody::Bind(Fields& fields) {
    fields.Optional("kinematic", kinematic);
    fields.Optional("mass", matter.mass);
    fields.Optional("bounce", matter.bounce);
    fields.Optional("friction", matter.friction);
    fields.Optional("maxSpin", matter.maxSpin);
    // Bullet takes a mass of 0 to mean a body that never moves.
    fields.Check(matter.mass > 0 && matter.maxSpin >= 0, "mass must be above 0, and maxSpin not below");
}

void RigidBody::SetKinematic(bool isKinematic) {
    kinematic = isKinematic;
    // Dropping any present piece first makes Release build a new one, without the old velocity.
    Hold();
    Release();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (piece) {
        piece->AddImpulse(impulse);
    }
}

void RigidBody::AddTorqueImpulse(Vec3 torque) {
    if (piece) {
        piece->AddTorqueImpulse(torque);
    }
}

void RigidBody::OnEnable() {
    Release();
}

void RigidBody::OnDisable() {
    Hold();
}

void RigidBody::Release() {
    if (IsLive() && !kinematic && !piece) {
        piece = std::make_unique<DebrisPiece>(Physics::Add(*this), Owner(), matter);
    }
}

void RigidBody::Hold() {
    if (piece) {
        // The piece leaves the world in its destructor, and Physics::Remove may destroy that
        // world, so this comes first.
        piece.reset();
        Physics::Remove(*this);
    }
}

bool RigidBody::PrepareStep() {
    piece->FollowScale();
    return piece->IsAwake();
}

void RigidBody::MoveNode() {
    piece->MoveNode();
}

} // namespace engine
