#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class EquipItem;
class EquipItemScreen;
class EquipSlotsController;
class EquipTypePoolsController;
class FlaskBtn;
class ItemsScrollListController;
class MergeSystem;

// The panel of the inventory tab, which slides up below the robot and its slots. It owns the items, their
// list, the item screen and the merge panel, and closes the last two along with itself.
class InventoryMenu : public Component {
public:
    static inline Ref<InventoryMenu> inst;

    void Bind(Fields& fields) override;
    void Init();

    // The customization menu takes over the view, and hands it back, with `ignoreCamera`.
    void ShowUp(bool ignoreCamera);
    bool HideDown(bool ignoreCamera);
    // It is fully open, and no merge is running.
    bool CanHide() const;
    const FlowChecker& flowChecker() const { return panel; }

    void OnCardClicked(EquipItem& item);

    // For the tutorials: a blocker over the list, and a place just above it to point from.
    void BlockItemList(bool blocked) const { go_scrollListCollider->SetActive(blocked); }
    Node& PlaceAboveList() const { return *rt_decoParent; }

private:
    // Before the items' own start: the rule of their badges, and what befalls their cards.
    void ListenToItems();
    void Place(float shown);
    void OnHidden();
    void SquashBadges(float squash) const;

    Ref<EquipTypePoolsController> eqPoolsController;
    Ref<EquipSlotsController> eqSlotsController;
    Ref<ItemsScrollListController> itemsScrollListController;
    Ref<EquipItemScreen> eqItemScreen;
    Ref<MergeSystem> mergeSystem;
    Ref<FlaskBtn> flaskBtn;
    Ref<Node> go_scrollListCollider;
    Ref<Node> rt_decoParent;
    float hiddenY = -590;
    float stdPosY_ads = 0;
    float stdPosY_noAds = 0;

    std::vector<Subscription> cardEvents;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    Curve curve_notification; // The squash of the upgrade badges, the same as the tab's wiggle.
    TweenValue tween_upgradeNotifications{0.7f};
};

} // namespace game
