#pragma once

#include "game/menus/Decorations.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class MyButton;

// The VIP tile at the top of the shop, which opens the promo.
class VipPackIapShopOffer : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("button", button); }
    void Init();

    void ShowUp(bool isPressable);
    void HideDown();

private:
    Ref<MyButton> button;

    Decorations decorations;
    SlidingPanel panel{*this, [this](float shown) { Owner().SetLocalScale(shown); }};
};

} // namespace game
