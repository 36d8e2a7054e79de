#pragma once

#include "game/enemy/opponent/weapons/EnemyMeleeWeapon.h"

namespace game {

// A spiked gauntlet in two halves, one for each hand, which takes the place of the robot's own hand and
// lower arm on the side that wears it.
class EnemyWeapon_SpikesGauntlet : public EnemyMeleeWeapon {
public:
    void Bind(Fields& fields) override;
    void Enable(bool handRight) override;
    void Disable() override;

private:
    void ShowOwnArm(bool shown) const;

    Vec3 manualHandScale{1.35f};
    Ref<Node> smrsR;
    Ref<Node> smrsL;
    bool worn = false;
};

} // namespace game
