#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's world with our ground at y 0. For this folder's sources only.
class DebrisWorld {
public:
    DebrisWorld();
    ~DebrisWorld();

    // Pieces land on the ground and pass through each other: those of one body start out overlapping,
    // and would burst apart.
    void Add(btRigidBody& piece);
    void Remove(btRigidBody& piece);
    // For a piece whose shape has changed, which would else go on resting on its old corners.
    void ForgetContacts(btRigidBody& piece);

    void Step(float seconds, const btVector3& gravity);

private:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btStaticPlaneShape groundShape{{0, 1, 0}, 0};
    btRigidBody ground{0, nullptr, &groundShape};
};

} // namespace engine
