#pragma once

#include <array>

#include "game/core/FlowChecker.h"
#include "game/inventory/merge/MergeRules.h"

namespace game {

class MergeControls;
class MergeItemSlot;
class MergeShow;
class Unfolding;

// The merge panel. Three alike items from the list go into its incoming slots, while the resulting slot shows
// the one that will survive. Nothing is changed or saved until the merge's animation reaches ProceedMerging.
class MergeSystem : public Component {
public:
    static inline Ref<MergeSystem> inst;

    void Bind(Fields& fields) override;
    void Init();

    // Both return false when they refuse.
    bool ShowUp();
    bool HideDown();
    // As HideDown, but one that is still opening closes as soon as it is open.
    void Dismiss();
    const FlowChecker& flowChecker() const;
    bool mergeInProgress() const { return isMerging; }

    // Finds anew which items can be merged, and says whether any can.
    bool CheckMergeAvailable();
    // Whether the item was among them, and is alike with `itemToCompare` if that is given. Marks its card if
    // not.
    bool CheckAndSetMergeNotifForItem(EquipItem& item, const EquipItem* itemToCompare) const;
    bool CheckSelectedInMsolt(const EquipItem& item) const;

    // A first item brings as many of its like as there is room for.
    bool TryToAddItem(EquipItem& item);

    // For the tutorial: while locked, the only way out is to merge.
    void SetExitsLocked(bool locked);
    Node& go_btnMerge() const;

private:
    bool CanClick() const;
    // A button's handler, which clicks and acts only while CanClick.
    Action Guarded(Action handler);
    std::vector<EquipItem*> IncomingItems() const;

    void ContinueAfterMerge(EquipItem& lastResult, EquipItem& item);
    void Put(EquipItem& item);
    void FillUp();
    void Release(MergeItemSlot& slot);
    void ChooseSurvivor(EquipItem* favourite);
    void OnReset();
    void ClearSlots();

    void StartMerging();
    void ProceedMerging();
    void OnResultRevealed();
    void EquipResult();

    Ref<Unfolding> unfolding;
    Ref<MergeControls> controls;
    Ref<MergeShow> show;
    std::array<Ref<MergeItemSlot>, merge::GROUP_SIZE> mSlots_incoming;
    Ref<MergeItemSlot> mSlot_resulting;
    Ref<Node> inventoryMenuCollider; // Over the list, while a tap on it must not count.

    std::vector<Ref<EquipItem>> mergeableItems;
    bool isMerging = false;
};

} // namespace game
