#include "game/inventory/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterInventoryComponents() {
    // TODO(inventory): list the components
}

} // namespace game
