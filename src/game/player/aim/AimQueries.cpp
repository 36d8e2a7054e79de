/*
 * Casts from an eye node along its forward axis and turns what it meets into a point on the enemy
 * or into highlights on the enemy's modules. The highlights are kept on the enemy's side, so they
 * last from one call to the next. Aiming by ray or blade replaces the earlier ones, while a splash
 * leaves them and highlights more. The three Highlight functions do nothing when the enemy has no
 * body parts.
 */
#include "game/player/aim/AimQueries.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemy/EnemyController.h"
#include "game/enemy/modules/EnemyModuleTrigger.h"
#include "game/player/PlayerController.h"

namespace game::aim {
namespace {

constexpr float RANGE = 20;
// Half sizes: the swept box is a slab 0.2 thick and 20 along its other two sides, which
// bladeRotation tilts to the angle of the blade.
constexpr Vec3 BLADE_HALF_EXTENTS{0.1f, 10, 10};

// A punch at a herd sweeps this far, unless its weapon has a splash worth the name.
constexpr float HERD_SPLASH = 2;
constexpr float LEAST_OWN_HERD_SPLASH = 1;

std::optional<RayHit> CastRay(const Node& eye) {
    return Physics::Raycast(eye.Position(), eye.Forward(), RANGE);
}

EnemyModuleTrigger* TriggerOf(const Collider& collider) {
    return collider.Owner().Get<EnemyModuleTrigger>();
}

} // namespace

// Gives nothing when the ray meets nothing within RANGE, when what it meets has no EnemyCollider,
// or when that collider's raycasted() is false.
std::optional<Vec3> FindPointOnEnemy(const Node& eye) {
    const std::optional<RayHit> hit = CastRay(eye);
    const EnemyCollider* enemy = hit ? hit->collider->Owner().Get<EnemyCollider>() : nullptr;
    return enemy && enemy->raycasted() ? std::optional(hit->point) : std::nullopt;
}

void HighlightUnderRay(const Node& eye) {
    if (!EnemyController::inst->hasBodyParts()) {
        return;
    }
    const std::optional<RayHit> hit = CastRay(eye);
    EnemyModuleTrigger* trigger = hit ? TriggerOf(*hit->collider) : nullptr;
    if (trigger) {
        trigger->Highlight(1);
    }
    // The module under the ray is passed as the one to keep; with none there, null clears them
    // all.
    EnemyController::inst->UnhighlightModules(trigger ? trigger->relatedModule() : nullptr);
}

void HighlightAlongBlade(const Node& eye, Quat bladeRotation) {
    if (!EnemyController::inst->hasBodyParts()) {
        return;
    }
    ClearHighlights();
    for (Collider* collider :
         Physics::BoxCastAll(eye.Position(), BLADE_HALF_EXTENTS, eye.Forward(), bladeRotation, RANGE)) {
        if (EnemyModuleTrigger* trigger = TriggerOf(*collider)) {
            trigger->Highlight(1);
        }
    }
}

void HighlightSplash(Vec3 center, float radius, const Curve& falloff) {
    // Comes before the check for an empty radius, so a punch with no splash at all still sweeps 2
    // in a herd, while against other enemies it stops below.
    if (EnemyController::inst->currEnemyType() == EnemyType::HERD &&
        PlayerController::inst->currWeaponIsMelee() && radius < LEAST_OWN_HERD_SPLASH) {
        radius = HERD_SPLASH;
    }
    if (radius <= 0 || !EnemyController::inst->hasBodyParts()) {
        return;
    }
    for (Collider* collider : Physics::OverlapSphere(center, radius)) {
        EnemyModuleTrigger* trigger = TriggerOf(*collider);
        if (trigger && !trigger->ignoredBySplashDamage()) {
            // With a radius of 2, a module whose centre is 0.5 away is evaluated at 0.25. A
            // collider may reach into the sphere while its module's centre lies outside; the clamp
            // then gives it the strength at the edge.
            trigger->Highlight(
                falloff.Evaluate(Clamp01(glm::distance(center, trigger->GetCenterPos()) / radius)));
        }
    }
}

bool IsAnythingHighlighted() {
    return EnemyController::inst->hasHighlightedModules();
}

void ClearHighlights() {
    EnemyController::inst->UnhighlightModules(nullptr);
}

} // namespace game::aim
