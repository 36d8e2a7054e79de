#pragma once

#include "game/core/SlidingPanel.h"
#include "game/menus/Decorations.h"

namespace game {

class MyButton;

// A tile of the shop: what it offers, and how it pops in and out. ShopOffers says what a press does. The
// shop switches the tile's own node to choose between offers; `face` is what comes and goes.
class IAP_offer : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(Action onClick);

    // Each waits its turn, `delayIndex`.
    void ShowUp(int delayIndex);
    void HideDown(int delayIndex);

    void SetButtonEnabled(bool isEnabled);

    int receiveAmount = 0;
    float payPrice = 0; // Cores.
    // These two only select the rule by which a cores tile and a coins tile are paid for.
    std::string productID_GooglePlay;
    int goldNum = 0;

private:
    Ref<Node> face;
    Ref<MyButton> button;

    Decorations decorations;
    SlidingPanel panel{*this, [this](float shown) { face->SetLocalScale(shown); }};
};

} // namespace game
