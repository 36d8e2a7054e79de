#include "engine/scene/Node.h"
#include "engine/ui/Projection.h"
#include "game/battle/tutorial/TutorialController.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/vip/VipPack.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {

bool CloseVipPanel(Bot& bot) {
    return game::VipPack::inst->IsMenuActive() && (bot.TryTap("claimVip") || bot.TryTap("closeVip"));
}

// Presses whatever button is in the middle of a menu tutorial's spotlight.
bool FollowPointer(Bot& bot) {
    if (!game::TutorialController::inst->InMenuTutorialActive()) {
        return false;
    }
    const Sight sight;
    for (const engine::Node* spotlight : sight.Find("shopHint/roundHole")) {
        const engine::Vec2 middle = engine::CanvasWorldToScreen(spotlight->Position());
        for (const Sight::Pressable& button : sight.Pressables()) {
            if (engine::Covers(*button.node, button.node->LocalRect(), middle)) {
                bot.driver.PressAt(button.point);
                bot.driver.Release();
                return true;
            }
        }
    }
    return false;
}

bool LeaveShop(Bot& bot) {
    return game::IAP_Controller::inst->flowChecker().IsOn() &&
           (bot.TryTap("leaveShop") || bot.TryTap("tabMissions"));
}

} // namespace tools
