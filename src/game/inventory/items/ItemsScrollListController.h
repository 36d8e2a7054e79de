#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "game/core/tween/TweenValue.h"

namespace engine {
class ScrollView;
}

namespace game {

class EquipItem;

// The scrolling grid of the owned items' cards, rarest first. The inventory and the merge panel share it: a
// change of mode only chooses which cards show, and with which marks.
class ItemsScrollListController : public Component {
public:
    static inline Ref<ItemsScrollListController> inst;

    void Bind(Fields& fields) override;
    // After the item pools.
    void Init();

    const std::vector<Ref<EquipItem>>& siblingItemsList() const { return cards; }

    // Call these once the pools have the item in its place.
    void AddItemOnScene(EquipItem& item);
    void SortItemOnScene(EquipItem& item);

    // Parks the card until DestroyPlannedItems.
    void PlanItemForDestroying(EquipItem& item);
    void DestroyPlannedItems();

    // The modes. Those that toggle first shrink away the cards in sight, and then pop the new ones in.
    void PrepareItemsList_forInvMenu_onShowUp();
    void ToggleItems_ForInvMenu();
    void ToggleItems_ForMergeSystem();
    void ToggleItems_InMergeSystem(EquipItem& chosen);
    void UpdateItemsList_inMergeSystem(const EquipItem& selectedItem, bool afterMerge);

    void ScrollToTop();

private:
    // Sets a card's marks, and says whether it is to be shown.
    using Mode = std::function<bool(EquipItem&)>;

    void Toggle(Action prepare);
    void Arrange(const Mode& mode, bool popIn);
    void Shrink(float size);

    Ref<ScrollView> scroller;
    Ref<Node> junkyard;
    float time_showUpDelay = 0.028f;
    float rotationZ_hideDown = -90;

    std::vector<Ref<EquipItem>> cards;
    std::vector<Ref<EquipItem>> itemsToDestroy;
    std::vector<Subscription> poolEvents;
    TweenValue tween_hideDown{0.2f, [this](float size) { Shrink(size); }, Easing::OutQuad};
};

} // namespace game
