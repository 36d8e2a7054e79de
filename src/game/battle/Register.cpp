#include "game/battle/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterBattleComponents() {
    // TODO(battle): list the components
}

} // namespace game
