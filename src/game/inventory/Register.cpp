#include "game/inventory/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/inventory/loot/UpgradeCardsController.h"

namespace game {

void RegisterInventoryComponents() {
    ComponentRegistry::Add<UpgradeCardsController>();
}

} // namespace game
