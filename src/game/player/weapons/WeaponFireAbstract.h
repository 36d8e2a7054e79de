#pragma once

#include "game/player/weapons/AbstractWeapon.h"

namespace game {

// A gun. It hangs from a socket on the forearm, unfolds while the attack button is held, and fires when
// the button is let go.
class WeaponFireAbstract : public AbstractWeapon {
public:
    // Where projectiles meet the line of sight, in the aim rig's space.
    static constexpr Vec3 AIM_POINT{0, 0, 7.5f};

    void Bind(Fields& fields) override;
    void Init() override { Disable(); }
    void SelectThisEquip() override;
    void Unselect() override;

    // From hidden, 0, to armed, 1.
    virtual void SetArmedPosPercent(float percent);
    // Shows it as it is worn outside a fight.
    virtual void Prepare(bool handRight);
    // It has finished unfolding.
    virtual void PreparedFire() {}
    virtual void Fire() = 0;
    // The attack was broken off before the shot.
    virtual void QuickLoad() = 0;
    virtual void OnGameOver() {}

    // It fires for as long as the button is held.
    bool continuingFiring() const { return weaponType == WeaponType::MACHINEGUN; }

    // Deals the damage if the aim is on the enemy now, wherever the projectile may be.
    bool TryHit(float damage) const;

    // Gives a hand and its forearm their own size back.
    static void ReleaseArm(bool handRight);

protected:
    static constexpr int SHOT_VIBRATION = 10;

    explicit WeaponFireAbstract(WeaponType weaponType = WeaponType::GUN) : AbstractWeapon(weaponType) {}

private:
    TransformValues transformHidden;
    TransformValues transformArmed;
};

} // namespace game
