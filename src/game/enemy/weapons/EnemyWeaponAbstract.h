#pragma once

#include "game/core/tween/TweenValue.h"
#include "game/core/values/FightTypes.h"
#include "game/core/values/TransformValues.h"
#include "game/enemy/opponent/PlayerEnemyWeaponType.h"

namespace game {

class Enemy;

// A weapon in an enemy's hand. The roster's guns deal their damage through their owner, and so grow with
// its level; the league robot's weapons are given their damage and reload time for each fight.
class EnemyWeaponAbstract : public Component {
public:
    void Bind(Fields& fields) override;

    virtual void Init(Enemy& owner);
    virtual void Enable(bool handRight);
    virtual void Disable();

    // Puts it in that hand, in the pose that content gave it.
    void ParentTo(Node& parent);
    virtual void SetDamageReload(float damageMultiplier, float reloadTimePercent);

    virtual void PrepareToFire() {}
    virtual void Fire();
    virtual void OnAttackCancelled() {}
    virtual void OnGameover() {}
    // True when it makes a sound of its own in place of the usual one.
    virtual bool OnTease() { return false; }

    bool readyToStrike() const { return ready; }
    float Damage() const { return damage; }
    PlayerEnemyWeaponType weaponType() const { return kind; }
    // How long the league's robot aims it; 0 lets the robot choose.
    float customAimTimeTotal() const { return aimTimeTotal; }
    // It takes the place of the hand that holds it.
    bool hidingHand() const { return hidesHand; }

protected:
    virtual void InflictDamageToPlayer();

    float damage = 0.4f;
    float minDamagePercent = 0.5f;
    float reloadTimeFrom = 1;
    float reloadTimeTo = 1;
    DamageType damageType = DamageType::ENEMY_PLAYER;
    PlayerEnemyWeaponType kind = PlayerEnemyWeaponType::FIST;
    float aimTimeTotal = 0;
    bool hidesHand = false;

    Ref<Enemy> enemy;
    float damageCurr = 0;
    bool armedToHandRight = false;
    bool ready = false;
    TweenValue tweenReload{1};

private:
    TransformValues poseStd;
};

} // namespace game
