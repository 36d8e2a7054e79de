/*
 * Registers the physics components, and gives Collider the shorthand "collider", the key that its
 * Bind also reads.
 */
#include "engine/physics/Register.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry::Add<Collider, RigidBody>();
    ComponentRegistry::AddShorthand<Collider>("collider");
}

} // namespace engine
