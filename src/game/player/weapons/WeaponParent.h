#pragma once

#include "game/player/weapons/WeaponFireAbstract.h"
#include "game/player/weapons/WeaponSocket.h"

namespace game {

// The socket of one forearm for a gun, and the movement that unfolds the gun and folds it away.
class WeaponParent : public WeaponSocket<WeaponFireAbstract> {
public:
    void SetWeapon(WeaponFireAbstract* newWeapon);
    // With `checkSelected`, it first looks at what the hand's slot holds.
    void Prepare(bool checkSelected);
    void OnGoActive();

    void PrepareToFire();
    void Hide();
    void Fire() { Forward(&WeaponFireAbstract::Fire); }
    void QuickLoad() { Forward(&WeaponFireAbstract::QuickLoad); }
    void OnGameOver();

private:
    void Place(float armed);
    void OnArmed();

    TweenValue tweenArm{1, [this](float armed) { Place(armed); }};
};

} // namespace game
