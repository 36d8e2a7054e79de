/*
 * Works out an area's box in its node's space: a given size is centred on the node's origin, and
 * the offset moves either kind of box.
 */
#include "engine/ui/InputArea.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void InputArea::Bind(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("offset", offset);
}

Rect InputArea::Box() const {
    const Rect box = size ? Rect{-*size / 2.0f, *size / 2.0f} : Owner().LocalRect();
    return {box.min + offset, box.max + offset};
}

} // namespace engine
