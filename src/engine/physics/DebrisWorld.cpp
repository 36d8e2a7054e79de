/*
 * Owns a Bullet simulation in which pieces meet nothing but a fixed ground plane. Pieces are added
 * and removed by their owners, and Step advances them all under the gravity it is given.
 */
#include "engine/physics/DebrisWorld.h"

namespace engine {
namespace {

constexpr int GROUND_GROUP = btBroadphaseProxy::StaticFilter;
constexpr int DEBRIS_GROUP = btBroadphaseProxy::DebrisFilter;
constexpr int POOLED_CONTACTS = 128; // Bullet's default sets aside 4 MB.

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return pools;
}

} // namespace

DebrisWorld::DebrisWorld() : configuration(SmallPools()) {
    // Bullet multiplies the values of both sides, so with these the piece's own decide.
    ground.setFriction(1);
    ground.setRestitution(1);
    // Each side's mask names the other's group, so two pieces never form a pair.
    world.addRigidBody(&ground, GROUND_GROUP, DEBRIS_GROUP);
    world.setForceUpdateAllAabbs(false);
}

DebrisWorld::~DebrisWorld() {
    // The ground is declared after the world and so destroyed before it; the world must not still
    // refer to it then.
    world.removeRigidBody(&ground);
}

void DebrisWorld::Add(btRigidBody& piece) {
    world.addRigidBody(&piece, DEBRIS_GROUP, GROUND_GROUP);
}

void DebrisWorld::Remove(btRigidBody& piece) {
    world.removeRigidBody(&piece);
}

void DebrisWorld::ForgetContacts(btRigidBody& piece) {
    // Drops the cached contact points but keeps the pair, so the next step collides it afresh.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(piece.getBroadphaseHandle(), &dispatcher);
}

void DebrisWorld::Step(float seconds, const btVector3& gravity) {
    world.setGravity(gravity);
    // With 0 substeps Bullet takes one step of exactly this length instead of dividing it into
    // fixed ones.
    world.stepSimulation(seconds, 0);
}

} // namespace engine
