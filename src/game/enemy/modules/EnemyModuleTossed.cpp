/*
 * Throws a loose part away and readies it for the next time. Init stores the resting pose and
 * parks the node; TossAway frees the body and pushes it, and a disposable part also starts a tween
 * whose end calls Disable, which restores that pose.
 */
#include "game/enemy/modules/EnemyModuleTossed.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void EnemyModuleTossed::Bind(Fields& fields) {
    fields.Optional("rootBoneTransform", rootBoneTransform);
    fields.Optional("leafBoneTransform", leafBoneTransform);
    fields.Optional("disposable", disposable);
    fields.Optional("disposeDelay", disposeDelay);
    fields.Optional("disposeTime", disposeTime);
}

void EnemyModuleTossed::Init() {
    meshRenderer = &Owner().Require<MeshRenderer>();
    rigidbody = &Owner().Require<RigidBody>();
    // Taken before the first Disable below, which writes this pose back to the node.
    poseStd = TransformValues(Owner());
    tweenDispose.SetTime(disposeTime);
    tweenDispose.onComplete = [this] { Disable(); };
    Disable();
}

void EnemyModuleTossed::SetEmissionColor(Color color) {
    meshRenderer->SetColor(Material::EMISSION_COLOR, color);
}

void EnemyModuleTossed::TossAway(Vec3 force) {
    Owner().SetActive(true);
    if (rootBoneTransform) {
        Owner().SetPosition(rootBoneTransform->Position());
        Owner().SetRotation(rootBoneTransform->Rotation());
        if (leafBoneTransform) {
            // Comes after the move, since the direction to the leaf bone depends on where the node
            // stands.
            Owner().LookAt(leafBoneTransform->Position());
        }
    }
    rigidbody->SetKinematic(false);
    rigidbody->AddImpulse(force);
    rigidbody->AddTorqueImpulse(Tween::RandomBoolean() ? force : -force);
    if (disposable) {
        tweenDispose.Start(disposeDelay);
    }
}

void EnemyModuleTossed::Disable() {
    tweenDispose.Break();
    rigidbody->SetKinematic(true);
    poseStd.ApplyTo(Owner());
    Owner().SetActive(false);
}

} // namespace game
