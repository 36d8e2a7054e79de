#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

class EnemyWeapon_Minigun;

// One round of the robot's minigun. It waits its turn in the burst at the muzzle, then flies straight on
// for a moment and hits.
class MinigunBullet_Enemy : public Component {
public:
    void Init(EnemyWeapon_Minigun& gun, float delay, Node& spawn, bool last);
    void Fire();
    void Disable();
    // Only a round that has not left yet.
    void BreakFlyTween();
    // What the round would deal. The minigun deals the burst's hits itself, so nothing reads it.
    void UpdateDamage(float newDamage) { damage = newDamage; }
    // Counts from the next burst.
    void UpdateDelay(float delay) { startDelay = delay; }

    bool IsWaiting() const { return tweenFly.GetState() == Tween::State::START_DELAY; }

private:
    void Leave();

    // How far from the middle of its start a round may leave, in the space of the start.
    static constexpr float SPAWN_POS_RANGE = 0.44f;
    static constexpr float FLY_DISTANCE = 2.5f;

    Ref<EnemyWeapon_Minigun> minigun;
    Ref<Node> spawnTransform;
    float startDelay = 0;
    float damage = 0;
    bool lastBullet = false;
    Vec3 posFrom{0};
    Vec3 posDiff{0};
    TweenValue tweenFly{0.15f, [this](float v) { Owner().SetPosition(posFrom + posDiff * v); }};
};

} // namespace game
