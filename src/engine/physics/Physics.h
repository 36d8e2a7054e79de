#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class DebrisWorld;
class RigidBody;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    float distance = 0;
};

// Queries against the colliders, and the gravity that debris falls with. A query sees every pose as it is
// at that moment. It passes through debris in flight and through bones that are scaled to nothing.
class Physics {
public:
    // The nearest collider that the ray enters; one that it starts inside does not count.
    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance);

    // Every collider that the box touches on its way, those it starts in included. Both lists are in order
    // of the distance from `center` to the colliders' centres.
    static std::vector<Collider*> BoxCastAll(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat orientation,
                                             float maxDistance);
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius);

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

private:
    friend class Collider;
    friend class Engine;
    friend class RigidBody;

    static void Step(float seconds);

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static DebrisWorld& Add(RigidBody& body);
    static void Remove(RigidBody& body);
};

} // namespace engine
