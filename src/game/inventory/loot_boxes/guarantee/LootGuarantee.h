#pragma once

#include "game/inventory/loot_boxes/ItemPlate.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class LootGuarantee_ItemScreen;

// The banner that shows the announced item of the current kind of box, and how many boxes away it is.
class LootGuarantee : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    // Stays off for a box without a guarantee.
    void ShowUp();
    void HideDown();
    void HideItemScreen();

private:
    void OnBannerClicked();

    Ref<MyButton> banner;
    ItemPlate plate;
    Ref<Text> tmp_boxQuantLeft;
    Ref<LootGuarantee_ItemScreen> itemScreen;

    SlidingPanel panel{*this, [this](float shown) { Owner().SetLocalScale(shown); }};
};

} // namespace game
