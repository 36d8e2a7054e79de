/*
 * Turns a resting piece of an enemy into a physical body and back again. Init records the home
 * parent and pose, Toss moves the piece into the world, and the end of the dispose tween calls
 * Disable, which makes it ready for another toss.
 */
#include "game/enemy/herd/SmallEnemyPart.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemy/EnemyController.h"

namespace game {

void SmallEnemyPart::Init() {
    rigidbody = &Owner().Require<RigidBody>();
    meshRenderer = Owner().Get<MeshRenderer>();
    parentTransform = Owner().Parent();
    poseStd = TransformValues(Owner());
    tweenDispose.onComplete = [this] { Disable(); };
    Disable();
}

void SmallEnemyPart::Toss(Vec3 explosionPos) {
    Owner().SetParent(&EnemyController::inst->Owner());
    Owner().SetActive(true);
    rigidbody->SetKinematic(false);
    const Bounds bounds = meshRenderer ? meshRenderer->WorldBounds() : Bounds();
    const Vec3 centre = bounds.IsEmpty() ? Owner().Position() : bounds.Center();
    // The added up axis lifts the throw, so a piece level with the explosion still flies upwards.
    rigidbody->AddImpulse(Normalized(centre + UP_AXIS - explosionPos) * TOSS_IMPULSE);
    rigidbody->AddTorqueImpulse(
        Tween::RandomizeVector3(Tween::RandomVector3(Vec3(-TOSS_TORQUE), Vec3(TOSS_TORQUE))));
    scaleFrom = Owner().LocalScale();
    tweenDispose.Start(DISPOSE_DELAY);
}

void SmallEnemyPart::Disable() {
    tweenDispose.Break();
    rigidbody->SetKinematic(true);
    Owner().SetActive(false);
    Owner().SetParent(parentTransform, false);
    // Applied after the return to the old parent, because the pose was recorded under it.
    poseStd.ApplyTo(Owner());
}

} // namespace game
