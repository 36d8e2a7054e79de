/*
 * Joins one or more colliders to a body part and passes highlighting and the splash question on to
 * it. Init must run first, as it sets the part.
 */
#include "game/enemy/modules/EnemyModuleTrigger.h"

#include "engine/physics/Collider.h"
#include "game/enemy/modules/EnemyModule.h"

namespace game {

void EnemyModuleTrigger::Bind(Fields& fields) {
    fields.Optional("colliders", colliders);
}

void EnemyModuleTrigger::Init(EnemyModule& module) {
    part = &module;
    // Guarantees at least one collider after Init, which GetCenterPos needs for its front().
    if (colliders.empty()) {
        colliders.emplace_back(&Owner().Require<Collider>());
    }
}

void EnemyModuleTrigger::Highlight(float damagePercent) {
    part->Highlight(damagePercent);
}

bool EnemyModuleTrigger::ignoredBySplashDamage() const {
    return part->IsIgnoredBySplashDamage();
}

Vec3 EnemyModuleTrigger::GetCenterPos() const {
    return colliders.front()->WorldBounds().Center();
}

void EnemyModuleTrigger::SetColliders(bool enabled) {
    for (const Ref<Collider>& collider : colliders) {
        collider->SetEnabled(enabled);
    }
}

} // namespace game
