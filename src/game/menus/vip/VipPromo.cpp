/*
 * Fills the VIP page from the offer setup and the current VIP state each time the page is enabled.
 * The reward amounts are written first, then ShowProgress passes the same counts to all the bars,
 * and each bar decides for itself whether it fits.
 */
#include "game/menus/vip/VipPromo.h"

#include "engine/ui/Text.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/publishing/GameCtrl.h"

namespace game {

using NX::GameCtrl;

void VipPromo::Steps::Bind(Fields& fields) {
    fields.Required("bar", bar);
    fields.Required("steps", steps);
}

void VipPromo::Steps::Show(int done, int needed) const {
    // Bars of different lengths share the page: with 3 needed, a bar of 3 steps shows and one of 5
    // hides. With 1 done, only its first step lights.
    bar->SetActive(std::ssize(steps) == needed);
    for (int i = 0; i < std::ssize(steps); ++i) {
        steps[i]->SetActive(i < done);
    }
}

void VipPromo::Bind(Fields& fields) {
    fields.Required("text_CurVip", text_CurVip);
    fields.Required("text_CurVipProgress", text_CurVipProgress);
    fields.Required("progressBg", progressBg);
    fields.Required("bars", bars);
    fields.Required("reachedMarks", reachedMarks);
    fields.Required("text_lootBoxesQuantity", text_lootBoxesQuantity);
    fields.Required("text_coinsQuantity", text_coinsQuantity);
    fields.Required("text_coresQuantity", text_coresQuantity);
}

void VipPromo::OnEnable() {
    const SubscriptionOfferSetup& setup = MyFirebaseRemoteConfig::subscription_offer_setup;
    text_lootBoxesQuantity->SetText(fmt::format("+{}", setup.offer_x_advanced_loot_boxes));
    text_coinsQuantity->SetText(fmt::format("+{}", setup.offer_x_daily_coins));
    text_coresQuantity->SetText(fmt::format("+{}", setup.offer_x_daily_cores));
    ShowProgress(GameCtrl::GetVipLevel());
}

void VipPromo::ShowProgress(int level) {
    const bool isMax = GameCtrl::IsMaxLevel();
    const int done = GameCtrl::VipProgress();
    // At the highest level nothing is needed, so a bar that has steps hides itself in Show.
    const int needed = isMax ? 0 : GameCtrl::CurVipNeddTimes(false);
    text_CurVip->SetText(fmt::format("当前: VIP{}", level));
    text_CurVipProgress->SetText(isMax ? "VIP已满级" : fmt::format("{}/{}", done, needed));
    progressBg->SetActive(!isMax);
    for (const Steps& bar : bars) {
        bar.Show(done, needed);
    }
    for (int i = 0; i < std::ssize(reachedMarks); ++i) {
        // Index 0 stands for level 1, so level 2 turns on marks 0 and 1.
        reachedMarks[i]->SetActive(i < level);
    }
}

} // namespace game
