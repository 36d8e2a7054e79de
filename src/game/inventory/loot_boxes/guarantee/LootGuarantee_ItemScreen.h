#pragma once

#include "game/inventory/loot_boxes/ItemPlate.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class LootGuaranteeItem;
class SpecRows;

// The popup with the name, rarity and stats of an announced item.
class LootGuarantee_ItemScreen : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void Prepare(const LootGuaranteeItem& guarantee);

    // These two return whether they did anything.
    bool Toggle();
    bool HideDown();
    void Deact() { panel.Deact(); }

private:
    ItemPlate plate;
    Ref<MyButton> closeButton;
    Ref<SpecRows> specRows;
    float time_showUp = 0.25f;
    float time_hideDown = 0.14f;

    SlidingPanel panel{*this, [this](float shown) { Owner().SetLocalScale(shown); }};
};

} // namespace game
