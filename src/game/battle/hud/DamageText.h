#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/FightTypes.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// The number that rises from the enemy's bar. Hits that land while it lives add to it, without making it
// live longer.
class DamageText : public Component {
public:
    void Bind(Fields& fields) override;

    void Add(float damage, HitKind kind);

    void SetStartY(float y) { startY = y; }

private:
    void OnCreate() override;

    void Rise(float progress);

    Ref<Text> text;
    Curve curve_alpha;
    float startY = 0;
    float damageSummed = 0;
    TweenValue tweenDmgEffect{1, [this](float progress) { Rise(progress); }};
};

} // namespace game
