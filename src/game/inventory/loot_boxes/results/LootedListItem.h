#pragma once

#include <array>

#include "game/inventory/loot_boxes/ItemPlate.h"
#include "game/ui/buttons/MyButton.h"

namespace game {

// An item's row in the list of loot, with a button that puts it on or takes it off.
class LootedListItem : public Component {
public:
    void Bind(Fields& fields) override;

    void Prepare(EquipItem& newItem);
    // Shows whichever of the two buttons applies.
    void CheckItemIsSelected();
    const EquipItem* item() const { return lootedItem; }

private:
    void OnEquipClicked();
    void OnRemoveClicked();
    bool AcceptsClicks() const;

    ItemPlate plate;
    Ref<Image> img_kind;
    std::array<TexturePtr, 5> kindIcons; // In the order of EquipType.
    Ref<Text> text_lvl;
    Ref<MyButton> btn_equip;
    Ref<MyButton> btn_remove;

    Ref<EquipItem> lootedItem;
};

} // namespace game
