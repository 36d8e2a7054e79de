/*
 * Registers the menus' component classes with the engine's registry, in one function that groups
 * them by the part of the menus they belong to.
 */
#include "game/menus/Register.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/menus/IAP_offerFX.h"
#include "game/menus/TournamentDecoFX.h"
#include "game/menus/ads/SetAdButtonVis.h"
#include "game/menus/gift/IAP_ACB_ModuleActive.h"
#include "game/menus/gift/IAP_ACB_ModuleCooldown.h"
#include "game/menus/gift/IAP_AdClaimBtn.h"
#include "game/menus/notifications/NotificationController.h"
#include "game/menus/options/MO_button_sound.h"
#include "game/menus/options/MO_button_vibro.h"
#include "game/menus/options/MenuOptions.h"
#include "game/menus/options/SettingPanel.h"
#include "game/menus/shop/DailyLimit.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/shop/IAP_offer.h"
#include "game/menus/shop/IAP_subdivision.h"
#include "game/menus/tab_bar/MM_Btn_IAP.h"
#include "game/menus/tab_bar/MM_Btn_Inventory.h"
#include "game/menus/tab_bar/MM_Btn_Lootboxes.h"
#include "game/menus/tab_bar/MM_Btn_Missions.h"
#include "game/menus/tab_bar/MM_Btn_PVP.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/menus/vip/PopIn.h"
#include "game/menus/vip/VipPack.h"
#include "game/menus/vip/VipPackIapShopOffer.h"
#include "game/menus/vip/VipPayout.h"
#include "game/menus/vip/VipPromo.h"
#include "game/menus/vip/VipRewardPage.h"

namespace game {

// The classes are template arguments, so an undeclared name stops the build, but a class left out
// of the lists does not. A new menu component therefore needs both its include above and its name
// here.
void RegisterMenusComponents() {
    ComponentRegistry::Add<SetAdButtonVis>();
    ComponentRegistry::Add<NewMainMenu, MM_Btn_IAP, MM_Btn_Inventory, MM_Btn_Lootboxes, MM_Btn_Missions,
                           MM_Btn_PVP>();
    // ShopOffers, like VipPanel below, has no include of its own name, so its declaration arrives
    // through one of the other headers. Decorations is not listed because it is a plain class that
    // holds components and is not one itself.
    ComponentRegistry::Add<IAP_Controller, IAP_subdivision, IAP_offer, IAP_offerFX, ShopOffers, DailyLimit>();
    ComponentRegistry::Add<IAP_AdClaimBtn, IAP_ACB_ModuleActive, IAP_ACB_ModuleCooldown>();
    ComponentRegistry::Add<VipPack, VipPanel, VipPayout, VipPromo, VipRewardPage, VipPackIapShopOffer,
                           PopIn>();
    ComponentRegistry::Add<MenuOptions, MO_button_sound, MO_button_vibro, SettingPanel>();
    ComponentRegistry::Add<NotificationController, TournamentDecoFX>();
}

} // namespace game
