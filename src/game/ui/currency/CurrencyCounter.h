#pragma once

#include "game/core/tween/TweenValue.h"

namespace engine {
class Text;
}

namespace game {

// An icon and an amount at the top of the screen. The icon jumps whenever the amount rises.
class CurrencyCounter : public Component {
public:
    void Bind(Fields& fields) override;

    // Where flying rewards land, in the world.
    Vec3 IconPosition() const { return icon->Position(); }

    int Displayed() const { return displayed; }

protected:
    void Appear(int amount);
    void Display(int amount);

private:
    Ref<Node> icon;
    Ref<Text> text;
    Curve jumpCurve;

    int displayed = 0;
    TweenValue tweenJump{0.18f, [this](float v) { icon->SetLocalScale(jumpCurve.Evaluate(v)); }};
};

} // namespace game
