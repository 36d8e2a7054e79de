/*
 * Throws a fragment outwards from the pose stored at creation, so it can be tossed again after
 * Disable.
 */
#include "game/ui/effects/EnergyShieldPart.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

constexpr float IMPULSE = 3;
constexpr float MAX_TORQUE = 360;

} // namespace

void EnergyShieldPart::Toss() {
    rest.ApplyTo(Owner());
    Owner().Require<MeshRenderer>().SetEnabled(true);
    const Vec3 middle = Owner().Require<MeshRenderer>().WorldBounds().Center();
    RigidBody& body = Owner().Require<RigidBody>();
    // Must come before the impulses, which a kinematic body does not take.
    body.SetKinematic(false);
    // Normalized, so the push is equally strong at any distance.
    body.AddImpulse(Normalized(middle - Owner().Parent()->Position()) * IMPULSE);
    body.AddTorqueImpulse(Tween::RandomVector3(MAX_TORQUE));
}

void EnergyShieldPart::Disable() {
    Owner().Require<MeshRenderer>().SetEnabled(false);
    Owner().Require<RigidBody>().SetKinematic(true);
}

} // namespace game
