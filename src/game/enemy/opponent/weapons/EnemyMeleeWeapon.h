#pragma once

#include "game/enemy/weapons/EnemyWeaponAbstract.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A melee weapon of the league's robot, or its bare fist. The blow lands a fixed moment after the
// release, whatever the player does meanwhile: the player's block and dodge decide what it does. Blades
// trail light for a while after each blow, and one that `teases` shows itself off in the taunt.
class EnemyMeleeWeapon : public EnemyWeaponAbstract {
public:
    static constexpr float meleeStrikeDelay = 0.2f;

    void Bind(Fields& fields) override;
    void Init(Enemy& owner) override;
    void Enable(bool handRight) override;
    void Disable() override;
    void Fire() override;
    bool OnTease() override;

private:
    void ShowTrails(bool shown);
    Routine StrikeCoroutine();
    Routine TeaseCoroutine();

    Ref<ParticleSystem> sparksFX;
    bool bladeSound = false; // The whirr of a blade, rather than the swish of a fist.
    bool teases = false;
    TweenValue tweenTrails{1};
};

} // namespace game
