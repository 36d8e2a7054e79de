#include "game/publishing/Register.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RegisterPublishingComponents() {
    // TODO(publishing): list the components
}

} // namespace game
