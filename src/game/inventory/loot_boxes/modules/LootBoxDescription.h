#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace game {

// What stands above a box: its name, which drops in from the top, and its chances. The guarantee's banner
// comes and goes with it.
class LootBoxDescription : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void ShowUp();
    void HideDown();
    void Deact();

private:
    void PlaceHeader(float shown);

    Ref<Node> rt_header;
    Ref<Node> rt_chances;

    Vec2 headerPosStd;
    TweenValue tweenHeader{1, [this](float shown) { PlaceHeader(shown); }};
    SlidingPanel panel{*this, [this](float shown) { rt_chances->SetLocalScale(shown); }};
};

} // namespace game
