#pragma once

#include "engine/base/Signal.h"
#include "game/menus/vip/VipPanel.h"
#include "game/menus/vip/VipPeriod.h"

namespace game {

class VipPayout;
class VipRewardPage;
struct VipReward;

// Rewards the watching of videos. Each VIP level brings a gift and starts a period of daily and weekly
// rewards, which are paid when a screen next asks.
class VipPack : public Component {
public:
    static inline Ref<VipPack> inst;

    // Raised as its panel starts to hide, after its own rewards have played.
    static inline Signal<> hiding;

    void Bind(Fields& fields) override;
    void Init();

    bool SubscriptionAlive() const { return VipPeriod::IsAlive(); }
    // Whether its panel is in sight or about to be.
    bool IsMenuActive() const { return panel->flowChecker().IsOnOrShowing(); }

    // Pays the gift of the lowest level that has been reached and has not had it, if there is one.
    void TryToShowUpByWatchVideo();
    // With `mustShow`, opens the promo. Otherwise it clears the panel away and pays one reward, however many
    // are due; `buySucc` makes that a level's gift. False when VIP is active and nothing was due.
    bool TryToShowUp(bool buySucc, bool mustShow);
    bool TryToHideDown() { return panel->TryToHideDown(); }

    void SwitchPos_main() { panel->SwitchPos_main(); }

private:
    bool PayWhatIsDue(bool isGift);
    VipReward TakeReward(bool isGift) const;

    Ref<VipPanel> panel;
    Ref<VipPayout> payout;
    Ref<Node> go_variant_promo;
    Ref<VipRewardPage> variant_weeklyReward;
    Ref<VipRewardPage> variant_dailyReward;
    bool forceToShowUpPromo = false;
    bool testMode = false;
    int testMode_minutesAsWeek = 3;
    int testMode_minutesAsDay = 1;

    VipPeriod period;
    DateTime dt_nextReward_daily;
    Subscription inventoryAsks;
};

} // namespace game
