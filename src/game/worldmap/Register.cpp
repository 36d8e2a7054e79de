#include "game/worldmap/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterWorldmapComponents() {
    // TODO(worldmap): list the components
}

} // namespace game
