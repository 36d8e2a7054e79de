/*
 * Reads the fields that drawables of this kind share; `alpha` comes after `color`, so that it
 * overrides the colour's own alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Fields.h"

namespace engine {

void Graphic::Bind(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("alpha", color.a);
    fields.Optional("blend", style.blend);
    fields.Optional("order", style.order);
    fields.Optional("overlay", style.overlay);
}

} // namespace engine
