#pragma once

#include "engine/base/Signal.h"
#include "game/core/tween/TweenLoop.h"
#include "game/menus/tab_bar/MM_Btn.h"

namespace game {

// The inventory's tab. One badge stands for something new or mergeable and one for an affordable upgrade;
// with either, the icon wiggles.
class MM_Btn_Inventory : public MM_Btn {
public:
    static inline Ref<MM_Btn_Inventory> inst;

    void Bind(Fields& fields) override;

    void Init() override;
    bool CanShowUpThisMenu() const override;
    bool CanHideDownThisMenu() const override;
    void ShowUpThisMenu() override;
    void HideDownThisMenu() override;
    void CheckAndStartNotif() override;
    void StopNotif() override;

    // For callers that know part of the answer. The first two work on a tab that is not usable, too.
    void CheckAndStartNotif_afterUpgrade(bool canUpgrade);
    void CheckAndStartNotif_afterMerge(bool canMerge);
    void CheckAndStartNotif_onNewSkinAdded();

    bool mainBtnHasNotification_canUpgrade() const { return lastUpgradeAnswer; }

private:
    void ShowBadges(bool hasNews, bool canUpgrade);
    void SquashUpgradeBadge(float squash);

    Ref<Node> badge;
    Ref<Node> upgradeBadge;
    Curve curve_notification;
    Subscription coins; // What coins can buy decides the upgrade badge.
    std::vector<Subscription> inventoryNews;

    bool lastUpgradeAnswer = false;
    TweenLoop wiggle{0.75f, TweenLoop::Rest{3},
                     [this](float v) { TiltIcon(curve_notification.Evaluate(v)); }};
    TweenLoop upgradePulse{0.7f, TweenLoop::Rest{1},
                           [this](float v) { SquashUpgradeBadge(curve_notification.Evaluate(v)); }};
};

} // namespace game
