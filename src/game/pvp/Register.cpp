#include "game/pvp/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterPvpComponents() {
    // TODO(pvp): list the components
}

} // namespace game
