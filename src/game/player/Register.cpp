#include "game/player/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterPlayerComponents() {
    // TODO(player): list the components
}

} // namespace game
