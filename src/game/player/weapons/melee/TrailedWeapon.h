#pragma once

#include "game/player/weapons/MeleeWeapon.h"

namespace game {

// A melee weapon whose trails show for a second from each strike.
class TrailedWeapon : public MeleeWeapon {
public:
    void Init() override;
    void OnAttackStart() override;

private:
    void ShowTrails(bool shown);

    TweenValue tweenTrail{1};
};

} // namespace game
