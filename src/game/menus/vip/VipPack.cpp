/*
 * Decides when a VIP reward is due, has VipPayout pay it and shows the matching page in the panel.
 * The bar's poll enters through TryToShowUpByWatchVideo, which begins a period for an owed gift,
 * while TryToShowUp opens the promo or pays what `period` reports as due. Payment happens before
 * the page opens, and the effects wait until the panel starts to hide.
 */
#include "game/menus/vip/VipPack.h"

#include "engine/platform/WallClock.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/InventoryNews.h"
#include "game/menus/notifications/NotificationController.h"
#include "game/menus/vip/VipLook.h"
#include "game/menus/vip/VipPayout.h"
#include "game/menus/vip/VipRewardPage.h"
#include "game/publishing/GameCtrl.h"

namespace game {
namespace {

using NX::GameCtrl;

constexpr VipPanel::Timing PROMO_TIMING{.delay = 0.05f, .time = 0.055f};
constexpr VipPanel::Timing REWARD_TIMING{.delay = 0.7f, .time = 0.55f};

// 0 when every level that has been reached has had its gift.
int LevelOwedItsGift() {
    // Goes from the lowest level up, so skipped gifts come in order. At level 3 with only level 1
    // served, it returns 2.
    for (int level = 1; level <= GameCtrl::GetVipLevel(); ++level) {
        if (!GameCtrl::IsGetedVipFirst(level)) {
            return level;
        }
    }
    return 0;
}

} // namespace

void VipPack::Bind(Fields& fields) {
    fields.Required("panel", panel);
    fields.Required("payout", payout);
    fields.Required("go_variant_promo", go_variant_promo);
    fields.Required("variant_weeklyReward", variant_weeklyReward);
    fields.Required("variant_dailyReward", variant_dailyReward);
    fields.Optional("forceToShowUpPromo", forceToShowUpPromo);
    fields.Optional("TEST_MODE", testMode);
    fields.Optional("testMode_minutesAsWeek", testMode_minutesAsWeek);
    fields.Optional("testMode_minutesAsDay", testMode_minutesAsDay);
    fields.Check(testMode_minutesAsWeek > 0 && testMode_minutesAsDay > 0, "days and weeks need a length");
}

void VipPack::Init() {
    if (inst) {
        return;
    }
    inst = this;
    // Made visible: without it the promo would run with its panel switched off.
    inventoryAsks = InventoryNews::vipAsked.Subscribe([this] { TryToShowUp(false, true); });
    panel->Init();
    panel->onHideStart = [this] {
        payout->TryPlayAndResetRewardFX();
        hiding.Raise();
    };
    variant_weeklyReward->Init();
    variant_dailyReward->Init();
    period.Load();
    if (testMode) {
        period.SetLengths(TimeSpan::FromMinutes(testMode_minutesAsDay),
                          TimeSpan::FromMinutes(testMode_minutesAsWeek));
    }
}

void VipPack::TryToShowUpByWatchVideo() {
    if (LevelOwedItsGift() > 0) {
        Log::Error("开VIP领奖界面");
        // TryToShowUp pays nothing unless the subscription is alive, so the period has to begin
        // first.
        period.Begin(WallClock::Now());
        TryToShowUp(true, false);
    }
}

bool VipPack::TryToShowUp(bool buySucc, bool mustShow) {
    panel->Deact();
    // Deact does not run `onHideStart`, so the effects of a reward whose panel is cleared away
    // here are played by hand.
    payout->TryPlayAndResetRewardFX();
    if (mustShow) {
        panel->Show(*go_variant_promo, {forceToShowUpPromo ? 0 : PROMO_TIMING.delay, PROMO_TIMING.time});
        return true;
    }
    return !SubscriptionAlive() || PayWhatIsDue(buySucc);
}

bool VipPack::PayWhatIsDue(bool isGift) {
    const DateTime now = WallClock::Now();
    // Comes before the payment, so that a look included in the new reward is put on afterwards and
    // not taken off again.
    if (period.HasElapsed(now)) {
        SetVipSkinsTemp(false);
    }
    const VipPeriod::Due weekly = period.TakeWeekly(now);
    // Both are taken before either is tested, and one payment answers for them together. A weekly
    // count of 1 and a daily count of 3 give a single reward, on the weekly page.
    const VipPeriod::Due daily = period.TakeDaily(now);
    if (weekly.count == 0 && daily.count == 0) {
        return false;
    }
    if (daily.count > 0) {
        dt_nextReward_daily = daily.next;
    }
    if (weekly.count > 0 && !weekly.isFirst) {
        NotificationController::inst->SendNotificationVipPack_WeeklyReward(weekly.next);
    }

    const VipReward reward = TakeReward(isGift);
    payout->Pay(reward);
    VipRewardPage& page = weekly.count > 0 ? *variant_weeklyReward : *variant_dailyReward;
    // The countdown is left out when the next daily reward would fall at or after the end of the
    // period. If only a weekly reward was due, the time kept from an earlier call is used.
    const bool hasNextDaily = dt_nextReward_daily < period.End();
    page.Present(reward, period.End(),
                 hasNextDaily ? std::optional(dt_nextReward_daily - now) : std::nullopt);
    panel->Show(page.Owner(), REWARD_TIMING, [] { SoundPlayer::inst()->PlayRegisterCashSound(); });
    return true;
}

VipReward VipPack::TakeReward(bool isGift) const {
    if (!isGift) {
        return VipReward::Periodic(GameCtrl::GetVipLevel());
    }
    // Relies on a level being owed, which TryToShowUpByWatchVideo has checked. Marking it as
    // served makes the next search move on to the following level.
    const int level = LevelOwedItsGift();
    GameCtrl::SetVipFirst(level);
    return VipReward::Gift(level);
}

} // namespace game
