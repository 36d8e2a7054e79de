#include "game/menus/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterMenusComponents() {
    // TODO(menus): list the components
}

} // namespace game
