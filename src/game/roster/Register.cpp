#include "game/roster/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterRosterComponents() {
    // TODO(roster): list the components
}

} // namespace game
