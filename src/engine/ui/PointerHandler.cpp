/*
 * Makes the node's whole rectangle the place to press, unless a subclass overrides it.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/scene/Node.h"

namespace engine {

Rect PointerHandler::PressRect() const {
    return Owner().LocalRect();
}

} // namespace engine
