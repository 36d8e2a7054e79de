#include "game/publishing/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/publishing/exit/SettingEixtManager.h"

namespace game {

void RegisterPublishingComponents() {
    ComponentRegistry::Add<NX::SettingEixtManager>();
}

} // namespace game
