#pragma once

#include "game/menus/Decorations.h"
#include "game/ui/panels/SlidingPanel.h"

namespace engine {
class Text;
}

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

    // How a coins tile is paid for. A cores tile's is its product.
    enum class Payment { NONE, CORES, VIDEO };

    int receiveAmount = 0; // What it grants, and what `amountText` shows.
    float payPrice = 0;    // Cores.
    std::string productID_GooglePlay;
    Payment payment = Payment::NONE;

private:
    Ref<Node> face;
    Ref<MyButton> button;
    Ref<Text> amountText;

    Decorations decorations;
    SlidingPanel panel{*this, [this](float shown) { face->SetLocalScale(shown); }};
};

} // namespace game
