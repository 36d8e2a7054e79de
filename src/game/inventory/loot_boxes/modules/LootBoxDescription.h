#pragma once

#include "game/core/tween/TweenLoop.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

// What stands above a box: its name, which drops in from the top, and its chances, across which a ray
// sweeps while they are shown. The guarantee's banner comes and goes with it.
class LootBoxDescription : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void ShowUp();
    void HideDown();
    void Deact();

private:
    void PlaceHeader(float shown);
    void PlaceRay(float progress);

    Ref<Node> rt_header;
    Ref<Node> rt_chances;
    Ref<Node> rt_chancesBgRay;

    Vec2 headerPosStd;
    TweenValue tweenHeader{1, [this](float shown) { PlaceHeader(shown); }};
    SlidingPanel panel{*this, [this](float shown) { rt_chances->SetLocalScale(shown); }};
    TweenLoop tween_bgRay{0.55f, TweenLoop::Rest{1.5f}, [this](float v) { PlaceRay(v); }};
};

} // namespace game
