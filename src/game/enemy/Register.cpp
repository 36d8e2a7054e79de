#include "game/enemy/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterEnemyComponents() {
    // TODO(enemy): list the components
}

} // namespace game
