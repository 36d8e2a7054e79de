#pragma once

#include <array>
#include <functional>

#include "game/player/items/EquipSlot.h"

namespace game {

// The robot's five slots: the rules that choose one for an item and keep a two-handed item in both hands,
// and the way they slide in around the robot, one after another.
class EquipSlotsController : public Component {
public:
    static inline Ref<EquipSlotsController> inst;

    // An item was put on from the inventory's list.
    static inline Signal<> putOnFromList;

    // The slots' bounce, which many screens borrow: it starts and ends at 0.
    static float Bounce(float progress) { return inst->curve_slotApplyItem.Evaluate(progress); }
    // How far a slot that takes an item is squashed, at that point of its bounce.
    static float Stretch(float progress) { return inst->slotScaleDelta_applyItem * Bounce(progress); }

    void Bind(Fields& fields) override;
    // After the item pools.
    void Init();

    void ShowUp();
    void HideDown();
    void Deact();
    // Fully shown, and answering clicks.
    bool menuActive() const { return isMenuActive; }

    EquipSlot& Slot(EquipSlotType type) const { return *equipSlots[static_cast<size_t>(type)]; }
    EquipSlot& HandSlot(bool right) const {
        return Slot(right ? EquipSlotType::HAND_R : EquipSlotType::HAND_L);
    }
    bool CheckSlotNotEmpty(EquipSlotType type) const { return Slot(type).selectedItem() != nullptr; }
    std::vector<EquipSlot*> SlotsHolding(const EquipItem& item) const;
    EquipSlot* FindFirstSlotWithItem(const EquipItem& item, bool checkByPrimaryItemID_only) const;
    EquipSlot* FindUpgradeableSlot() const;

    // Whether an item may be raised now, which the inventory's prices decide; a slot that holds one shows a
    // badge. Until the rule is given, none may.
    void SetUpgradeRule(std::function<bool(const EquipItem&)> rule) { upgradeRule = std::move(rule); }
    bool CanUpgrade(const EquipItem& item) const { return upgradeRule && upgradeRule(item); }

    // Puts the item on, or takes it off if it is worn.
    void FindAndUseSlotForItem(EquipItem& item, bool inventoryMenuActive,
                               std::optional<EquipSlotType> certainSlotWish = {});
    void DeselectThisItemFromAllSlots(EquipItem& item, bool withFX);
    void RenewItemDataForAllSlots(const EquipItem& item);

    void MakeOnlyThisSlotInteractable(const EquipSlot* slot);
    void MakeAllSlotsInteractable();
    void UpdateCamPos(const EquipSlot& slot) const;

    float slotScaleStd() const { return restScale; }
    // The squash of the badges that say an upgrade can be bought.
    void SquashUpgradeMarks(Vec3 scale) const;

private:
    std::array<Ref<EquipSlot>, 5> equipSlots; // In the order of EquipSlotType.

    float slotScaleDelta_applyItem = 0.3f;
    Curve curve_slotApplyItem;

    std::function<bool(const EquipItem&)> upgradeRule;

    // A slot that comes in from the edge of the screen. The shield's grows in the middle instead.
    struct Slide {
        EquipSlotType slot = EquipSlotType::HAND_R;
        float hiddenX = 0;
        float shownX = 0;
        TweenValue tween;
    };

    void OnCreate() override { inst = this; }

    void InitSlides();
    void Place(const Slide& slide, float shown);
    void RunSlides(Tween::Direction direction, float time, const Easing& easing);
    void RepairTwoHanded();
    void TakeOffTwoHanded();
    EquipSlotType ChooseSlot(const EquipItem& item, std::optional<EquipSlotType> wish) const;

    float showUpTime = 0.4f;
    float hideDownTime = 0.3f;
    float showUpDelayPercent = 0.35f;
    float slotsHiddenPosX = 65;
    Easing showUpCurve;

    float restScale = 1;
    std::array<Slide, 4> slides;
    bool menuVisible = false;
    bool isMenuActive = false;
};

} // namespace game
