#include "game/menus/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/menus/ads/AdsController.h"
#include "game/menus/ads/SetAdButtonVis.h"
#include "game/menus/cooldown/OfferCooldownTimer.h"
#include "game/menus/tab_bar/MM_Btn_IAP.h"
#include "game/menus/tab_bar/MM_Btn_Inventory.h"
#include "game/menus/tab_bar/MM_Btn_Lootboxes.h"
#include "game/menus/tab_bar/MM_Btn_Missions.h"
#include "game/menus/tab_bar/MM_Btn_PVP.h"
#include "game/menus/tab_bar/NewMainMenu.h"

namespace game {

void RegisterMenusComponents() {
    ComponentRegistry::Add<AdsController, SetAdButtonVis, OfferCooldownTimer>();
    ComponentRegistry::Add<NewMainMenu, MM_Btn_IAP, MM_Btn_Inventory, MM_Btn_Lootboxes, MM_Btn_Missions,
                           MM_Btn_PVP>();
}

} // namespace game
