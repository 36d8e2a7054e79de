#pragma once

#include "game/player/weapons/melee/BladedWeapon.h"

namespace game {

// Knuckles whose blades spring out with each punch. The blades' node is written where they are sheathed,
// and goes to its parent's origin.
class MeleeDaggerKnuckles : public BladedWeapon {
public:
    void Bind(Fields& fields) override;
    void Init() override;
    void SelectThisEquip() override;
    void Unselect() override;
    void OnGoActive() override;
    void OnAttackStart() override;

private:
    void Extend(float share);
    void Sheathe();

    Ref<Node> bladesTransform;
    Vec3 bladesPosStd{0};
    TweenValue tweenBlades{1, [this](float share) { Extend(share); }};
};

} // namespace game
