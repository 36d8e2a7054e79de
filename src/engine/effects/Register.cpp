/*
 * Makes the five effect components known to the component registry, with "spin" as a shorthand for
 * Spin, whose Bind requires a field of that name.
 */
#include "engine/effects/Register.h"

#include "engine/effects/Drift.h"
#include "engine/effects/Entrance.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Spin.h"
#include "engine/effects/Sway.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterEffectsComponents() {
    ComponentRegistry::Add<Drift, Entrance, ParticleSystem, Spin, Sway>();
    ComponentRegistry::AddShorthand<Spin>("spin");
}

} // namespace engine
