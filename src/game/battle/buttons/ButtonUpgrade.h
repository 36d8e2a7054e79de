#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace game {

class MyButton;

// A button that takes 100 coins and makes way for the play button. Nothing shows it at present.
class ButtonUpgrade : public Component {
public:
    static inline Ref<ButtonUpgrade> inst;

    void Bind(Fields& fields) override;

    // A `posY` of 0 means the usual height.
    void Show(float posY = 0);
    void Hide();
    void SetButtonEnabled(bool enabled);

private:
    void OnCreate() override;

    void OnPressed();
    void Place(float shown);

    Ref<Node> rt_wrapper;
    Ref<MyButton> button;

    float posY_top = 0;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
};

} // namespace game
