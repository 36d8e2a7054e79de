#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// The gift button's look while the gift can be had: its coin and core pulse and its video icon hops, in turn.
class IAP_ACB_ModuleActive : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Pulse(Node& icon, float progress) const;
    void Hop(float progress);

    Ref<Node> rt_coins;
    Ref<Node> rt_cores;
    Ref<Node> rt_ads;
    Curve curve_scale;

    Vec2 stdPos_ads;
    TweenValue tween_coinsFX{0.4f, [this](float v) { Pulse(*rt_coins, v); }};
    TweenValue tween_coresFX{0.4f, [this](float v) { Pulse(*rt_cores, v); }};
    TweenValue tween_adsFX{0.6f, [this](float v) { Hop(v); }};
};

} // namespace game
