/*
 * Reads an outline's stroke, whose width stays zero unless the data gives one.
 */
#include "engine/render/Outline.h"

#include "engine/data/Fields.h"

namespace engine {

void Outline::Bind(Fields& fields) {
    fields.Optional("width", stroke.width);
    fields.Optional("color", stroke.color);
}

} // namespace engine
