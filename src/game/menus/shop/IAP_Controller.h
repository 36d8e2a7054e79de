#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "game/menus/shop/ShopOffers.h"
#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class ScrollView;
}

namespace game {

class IAP_AdClaimBtn;
class IAP_subdivision;
class MyButton;
class VipPack;
class VipPackIapShopOffer;

// The shop's screen. Its tab opens it under the bar; a screen that finds the player short of something opens
// it in priority mode, in place of the bar and with a back button. Its own node is always active.
class IAP_Controller : public Component {
public:
    static inline Ref<IAP_Controller> inst;

    void Bind(Fields& fields) override;
    // The gift button and the VIP pack too.
    void Init();

    const FlowChecker& flowChecker() const { return panel; }
    ShopOffers& Offers() const { return *offers; }

    // False, and nothing happens, while it is open or opening. The first action runs a moment after it has
    // opened, unless it is closing again by then.
    bool ShowUp(bool priorityMode, Action onShowUpCompleteAction = {}, Action onHideDownStartAction = {},
                Action onHideDownCompleteAction = {});
    // False, and nothing happens, while it is closed or closing, unless `force`.
    bool HideDown(bool force);

    bool CanBuySomething() const { return offers->IsComboAvailable(); }
    // For the screens that come back after a fight.
    void TryToShowPromo();

private:
    void ShowContents();
    void Fade(float shown);
    void ShowBackButton(bool isWanted);
    void ScaleBackButton(float shown);
    void OnBackPressed();
    Routine AnnounceShown();

    Ref<Node> rt_bgWrapper;
    std::vector<Ref<Node>> backdrop; // What fades, behind and in front of the list.
    Ref<ScrollView> scrollView;
    std::vector<Ref<IAP_subdivision>> subdivisions;
    Ref<ShopOffers> offers;
    Ref<VipPackIapShopOffer> vipTile;
    Ref<Node> rt_btnBck;
    Ref<MyButton> btn_bck;
    Ref<IAP_AdClaimBtn> adClaimBtn;
    Ref<VipPack> vipPack;

    Subscription inventoryAsks;
    Action onShowUpComplete;
    Action onHideDownStart;
    std::vector<FadeGroup> backdropParts;
    SlidingPanel panel{*this, [this](float shown) { Fade(shown); }};
    SlidingPanel backButton{*this, [this](float shown) { ScaleBackButton(shown); }};
};

} // namespace game
