#pragma once

#include "game/core/save/SavedTypes.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

class EquipItem;

// The item screen's buttons that put its item on and take it off: one pair for most items, and a pair for
// each hand for a weapon that fits either.
class EquipButtons : public Component {
public:
    void Bind(Fields& fields) override;
    // `target` gives the item that a press is meant for, or none while presses do not count.
    void Init(std::function<EquipItem*()> target);

    void PrepareBtnEquip(const EquipItem& item);

private:
    struct Pair {
        Ref<MyButton> equip;
        Ref<MyButton> remove;

        void Bind(Fields& fields);
        void Show(bool isUsed, bool isWorn) const;
    };

    void Listen(const Pair& pair, std::optional<EquipSlotType> hand);
    void Equip(std::optional<EquipSlotType> hand);
    void OnItemRemoveClicked();

    Pair single;
    Pair left;
    Pair right;
    Ref<Node> go_equipped;

    std::function<EquipItem*()> pressedItem;
};

} // namespace game
