#pragma once

#include "game/player/weapons/MeleeWeapon.h"
#include "game/player/weapons/WeaponSocket.h"

namespace game {

// The socket of one hand for a melee weapon. Every call is safe on an empty one.
class MeleeWeaponParent : public WeaponSocket<MeleeWeapon> {
public:
    void SetWeapon(MeleeWeapon* newWeapon);
    // With `checkSelected`, it first looks at what the hand's slot holds.
    void Prepare(bool checkSelected);

    void OnGoActive() { Forward(&MeleeWeapon::OnGoActive); }
    void OnAttackPrepare() { Forward(&MeleeWeapon::OnAttackPrepare); }
    void OnAttackBroken() { Forward(&MeleeWeapon::OnAttackBroken); }
    // After the strike's hit test, whether it hit or not.
    void OnAttack() { Forward(&MeleeWeapon::OnAttack); }
    // False for a bare fist, whose reload is then the caller's.
    bool OnAttackStart();

    float GetSplashRadius() const { return held ? held->splashRadius : 0; }
    std::optional<Vec3> GetOverridenHandScale() const { return held ? held->manualHandScale : std::nullopt; }
};

} // namespace game
