/*
 * Shows the milestone popup when a place waits in milestoneTopX, and pays the coins and cores when
 * the reward is collected. The place and the amounts are taken out of their fields as they are
 * used, so they count once.
 */
#include "game/pvp/league/PvpCongratsMilestone.h"

#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/ui/currency/EarnedCoinsEffect.h"
#include "game/ui/currency/EarnedCoresEffect.h"
#include "game/ui/popups/Income.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

} // namespace

void PvpCongratsMilestone::Bind(Fields& fields) {
    CongratsPopup::Bind(fields);
    fields.Required("text_place", text_place);
    fields.Required("element_coins", element_coins);
    fields.Required("element_cores", element_cores);
}

bool PvpCongratsMilestone::TryToShowUp(float delay) {
    if (milestoneTopX < 0) {
        return false;
    }
    // Taking the place leaves -1 behind, so the next call returns false until a new place is set.
    text_place->SetText(std::to_string(std::exchange(milestoneTopX, -1)));
    Open(delay);
    return true;
}

void PvpCongratsMilestone::CollectReward() {
    PVPscreenMenu::inst->OnMilestoneRewardCollected();
    const int coins = std::exchange(grantedMilestoneCoins, 0);
    const int cores = std::exchange(grantedMilestoneCores, 0);
    Income::Elements elements{element_coins};
    element_coins->SetAmountText(std::to_string(coins));
    // Read before the balance changes, because the effect is given the old amount and the gain:
    // 100 coins and a grant of 50 pass as 100 and 50.
    const int coinsBefore = Prefs::golda;
    if (cores > 0) {
        const int coresBefore = Prefs::cores;
        Prefs::AddCores(cores, false, false);
        Prefs::AddGolda(coins, false, true);
        EarnedCoinsEffect::inst->Play({}, coinsBefore, coins, false);
        // In each branch just one effect carries the callback, so the closing is requested once
        // even when two effects play.
        EarnedCoresEffect::inst->Play([this] { WaitAndHide(); }, coresBefore, cores, false);
        element_cores->SetAmountText(std::to_string(cores));
        elements.push_back(element_cores);
    } else {
        Prefs::AddGolda(coins, false, true);
        EarnedCoinsEffect::inst->Play([this] { WaitAndHide(); }, coinsBefore, coins, false);
    }
    Income::inst->PrepareAndShow_var2(elements, -150, 50, 5, 135, 0.35f);
    Income::inst->hideOnMasterTap = false;
}

} // namespace game
