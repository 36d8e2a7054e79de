/*
 * Turns the node's rectangle, less its padding, into an upright window in the world; padding that
 * leaves nothing gives a default rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Projection.h"

namespace engine {

void Mask::Bind(Fields& fields) {
    fields.Optional("padding", padding);
}

Rect Mask::WorldWindow() const {
    const Rect window = padding.Shrink(Owner().LocalRect());
    return window.IsEmpty() ? Rect{} : WorldBounds(Owner(), window);
}

} // namespace engine
