#pragma once

#include "game/enemy/weapons/EnemyWeaponAbstract.h"

namespace game {

// A gun of the league's robot that closes over the forearm: while it is worn the hand is hidden and the
// forearm drawn in, so that the gun shows as the arm's end.
class EnemyArmGun : public EnemyWeaponAbstract {
public:
    void Enable(bool handRight) override;
    void Disable() override;

private:
    static constexpr Vec3 forearmMinimizedBoneScale{1, 0.45f, 1};
    bool worn = false;
};

} // namespace game
