/*
 * Holds the one Atmosphere that Current hands out for changing in place.
 */
#include "engine/render/Atmosphere.h"

#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<Atmosphere> current;

} // namespace

Atmosphere& Atmosphere::Current() {
    return *current;
}

} // namespace engine
