/*
 * Hands the list a point light at its node's position, unless it is dark or its whole reach is out
 * of view.
 */
#include "engine/render/Light.h"

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/PackedColor.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float RADIANCE_PER_INTENSITY = 0.25f;

} // namespace

void Light::Bind(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("intensity", intensity);
    fields.Optional("range", range);
    fields.Check(range > 0, "a light's range must be above zero");
}

void Light::Draw(DrawList& list) {
    const Vec3 position = Owner().Position();
    if (intensity > 0 && list.View().Sees(position, range)) {
        // The default intensity of 6 scales the colour by 6 * 0.25 = 1.5.
        list.AddLight({position, range, Rgb(color) * intensity * RADIANCE_PER_INTENSITY});
    }
}

} // namespace engine
