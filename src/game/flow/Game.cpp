/*
 * Gathers the twelve registration functions of the game's areas behind one call, so that a host
 * program need not know the areas. An area that gains a registration function of its own needs
 * both its include and its call added here.
 */
#include "game/flow/Game.h"

#include "game/battle/Register.h"
#include "game/core/Register.h"
#include "game/enemy/Register.h"
#include "game/flow/Register.h"
#include "game/inventory/Register.h"
#include "game/menus/Register.h"
#include "game/player/Register.h"
#include "game/publishing/Register.h"
#include "game/pvp/Register.h"
#include "game/roster/Register.h"
#include "game/ui/Register.h"
#include "game/worldmap/Register.h"

namespace game {

void RegisterComponents() {
    RegisterCoreComponents();
    RegisterUiComponents();
    RegisterPublishingComponents();
    RegisterPlayerComponents();
    RegisterEnemyComponents();
    RegisterRosterComponents();
    RegisterBattleComponents();
    RegisterInventoryComponents();
    RegisterMenusComponents();
    RegisterWorldmapComponents();
    RegisterPvpComponents();
    RegisterFlowComponents();
}

} // namespace game
