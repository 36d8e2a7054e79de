/*
 * Answers ray and overlap queries by testing every enabled collider, and steps the debris
 * simulation. Colliders and rigid bodies enter and leave the lists here as they are enabled,
 * released or held. Queries build their volumes anew each time, so they keep no poses that could
 * go stale. The lists, the gravity and the debris world are shared state.
 */
#include "engine/physics/Physics.h"

#include "engine/base/PerRun.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/DebrisWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr Vec3 DEFAULT_GRAVITY{0, -9.81f, 0};

PerRun<Vec3> currentGravity{DEFAULT_GRAVITY};
PerRun<std::vector<Collider*>> colliders;
PerRun<std::vector<RigidBody*>> flying;
PerRun<std::unique_ptr<DebrisWorld>> world; // Only while something is flying.

// What queries see of a collider.
std::vector<Volume> SolidVolumes(Collider& collider) {
    // A collider inside a flying body's node is hidden from queries as a whole, whatever its
    // shapes.
    const auto carries = [&](const RigidBody* body) { return collider.Owner().IsInside(body->Owner()); };
    if (std::ranges::any_of(*flying, carries)) {
        return {};
    }
    std::vector<Volume> volumes = collider.Volumes();
    std::erase_if(volumes, [](const Volume& volume) { return volume.IsCollapsed(); });
    return volumes;
}

std::vector<Collider*> Touching(const Volume& probe) {
    std::vector<Collider*> touched;
    for (Collider* collider : *colliders) {
        if (std::ranges::any_of(SolidVolumes(*collider),
                                [&](const Volume& one) { return one.Overlaps(probe); })) {
            touched.push_back(collider);
        }
    }
    // Stable, so colliders at equal distances stay in the order in which they were added.
    std::ranges::stable_sort(touched, {}, [&](Collider* collider) {
        return glm::distance(collider->WorldBounds().Center(), probe.Center());
    });
    return touched;
}

} // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
    std::optional<RayHit> nearest;
    for (Collider* collider : *colliders) {
        for (const Volume& volume : SolidVolumes(*collider)) {
            const std::optional<float> share = volume.Entry(origin, end);
            // Entry gives a fraction of the way: 0.25 of a maxDistance of 10 is a distance of 2.5.
            // The strict comparison lets the collider added first win a tie.
            if (share && (!nearest || *share * maxDistance < nearest->distance)) {
                nearest = RayHit{collider, Lerp(origin, end, *share), *share * maxDistance};
            }
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                           float maxDistance) {
    // The cast is one solid, the box dragged along its way, so a single overlap test covers the
    // whole path.
    return Touching({.toWorld = ComposeMatrix(center, orientation, Vec3(1)),
                     .halfSize = halfExtents,
                     .sweep = Normalized(direction) * maxDistance});
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius) {
    // With a half size of zero the core is a point, and rounding alone makes it a sphere.
    return Touching({.toWorld = ComposeMatrix(center, Quat(), Vec3(1)), .rounding = radius});
}

Vec3 Physics::Gravity() {
    return *currentGravity;
}

void Physics::SetGravity(Vec3 gravity) {
    currentGravity = gravity;
}

void Physics::Step(float seconds) {
    bool anyAwake = false;
    for (RigidBody* body : *flying) {
        // |= does not short-circuit, so every body follows its node's scale even after one is
        // found awake. This also has to come before the test below, since a changed scale wakes a
        // body.
        anyAwake |= body->PrepareStep();
    }
    // Bodies at rest stay in the list and hidden from queries, but cost no simulation step.
    if (!anyAwake) {
        return;
    }
    (*world)->Step(seconds, ToBullet(Gravity()));
    // Nodes are written only after the step, when all the bodies have their new poses.
    for (RigidBody* body : *flying) {
        body->MoveNode();
    }
}

void Physics::Add(Collider& collider) {
    colliders->push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(*colliders, &collider);
}

DebrisWorld& Physics::Add(RigidBody& body) {
    flying->push_back(&body);
    // The first body to fly creates the world, and later ones share it.
    if (!*world) {
        world = std::make_unique<DebrisWorld>();
    }
    return **world;
}

void Physics::Remove(RigidBody& body) {
    std::erase(*flying, &body);
    // The last body takes the world with it, so its piece must already have been destroyed; Hold
    // keeps that order.
    if (flying->empty()) {
        world->reset();
    }
}

} // namespace engine
