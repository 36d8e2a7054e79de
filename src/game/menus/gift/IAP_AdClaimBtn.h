#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class MyButton;
class OfferCooldownTimer;

// The planets map's free gift: the shop's video combo, with the same cooldown. After the video it opens the
// shop, so that the reward is seen to come from there.
class IAP_AdClaimBtn : public Component {
public:
    static inline Ref<IAP_AdClaimBtn> inst;

    void Bind(Fields& fields) override;
    void Init();

    // At once, unless `delay` is positive.
    void ShowUp(float delay);
    // Also calls off a showing that still waits.
    void HideDown();
    void Deact();

    // The combo has been granted, here or in the shop.
    void OnClaimed();

private:
    void OnPressed();
    void Scale(float shown) { Owner().SetLocalScale(stdScale * shown); }

    Ref<MyButton> button;
    Ref<Node> rt_star;
    Ref<OfferCooldownTimer> cooldownTimer;

    float stdScale = 1;
    SlidingPanel panel{*this, [this](float shown) { Scale(shown); }};
    TweenValue showUpDelay{1};
    TweenLoop tweenStar{8, 8, [this](float v) { rt_star->SetLocalAngles({0, 0, 360 * v}); }};
};

} // namespace game
