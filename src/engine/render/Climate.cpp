/*
 * Binds a sky and its fog, and makes them the current atmosphere on enabling if `automatic` is
 * set.
 */
#include "engine/render/Climate.h"

#include "engine/data/Fields.h"
#include "engine/render/Sky.h"

namespace engine {

void Climate::Bind(Fields& fields) {
    fields.Required("sky", sky);
    fields.Optional("fogColor", fogColor);
    fields.Optional("fogDensity", fogDensity);
    fields.Optional("automatic", automatic);
}

void Climate::WarmUp(DrawList& list) {
    sky->WarmUp(list);
}

Atmosphere Climate::GetAtmosphere() const {
    // The horizon is asked for even when `fogColor` is set, so the sky must exist.
    return {sky, fogColor.value_or(sky->HorizonColor()), fogDensity};
}

void Climate::OnEnable() {
    if (automatic) {
        Apply();
    }
}

} // namespace engine
