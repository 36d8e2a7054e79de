#pragma once

#include "game/ui/popups/Income_receivedElement.h"

namespace game {

// Shows a won mission's planet points in the received-items popup, with stars that sweep across.
class Income_planetPoints : public Component {
public:
    void Bind(Fields& fields) override;

    void ShowReward(int reward);

private:
    void MoveStars(float progress);

    Ref<Income_receivedElement> incomeElement;
    Ref<Node> rt_stars;
    float starsX_from = 147;
    float starsX_diff = -294;

    TweenValue tween_stars{1.8f, [this](float v) { MoveStars(v); }};
};

} // namespace game
