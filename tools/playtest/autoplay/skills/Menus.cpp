#include "game/flow/tutorial/TutorialController.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/vip/VipPack.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {

bool CloseVipPanel(Bot& bot) {
    const engine::Ref<game::VipPack> pack = game::VipPack::inst;
    return pack && pack->IsMenuActive() && (bot.TryTap("claimVip") || bot.TryTap("closeVip"));
}

// It goes there only when the tutorial asks, takes the free combo, and leaves.
bool UseShop(Bot& bot) {
    if (!game::IAP_Controller::inst) {
        return false;
    }
    if (game::TutorialController::inst->iapTutorialActive()) {
        return bot.TryTap("tutorialCombo/card") || bot.TryTap("tabShop");
    }
    return game::IAP_Controller::inst->flowChecker().IsOn() &&
           (bot.TryTap("leaveShop") || bot.TryTap("tabMissions"));
}

} // namespace tools
