#pragma once

#include "game/enemy/herd/SmallEnemyAbstract.h"

namespace game {

// A floating jelly that stings up close. It teleports onto its seat, and lunges at the player's face
// from the close structure only.
class SmallEnemyJellyfish : public SmallEnemyAbstract {
public:
    void Bind(Fields& fields) override;
    void Init(EnemyModule* parentModule = nullptr) override;

private:
    enum Parameter { SPIN_ATTACK = IDLE + 1, SWING_ATTACK, COUNT };

    void ShowUp() override;
    void Attack() override;
    void OnAttackBroken() override;
    void StopMoves() override;
    void Lunge(float progress);
    void Strike();
    void ReturnToSeat(float time, Easing easing, bool completesAttack);

    Ref<ParticleSystem> teleportFX;
    Vec3 posFrom, posDiff;
    float tiltFrom = 0;
    bool returnCompletes = false;
    TweenValue tweenAppear{0.5f};
    TweenValue tweenAttack{1, [this](float v) { Lunge(v); }, Easing::InCubic};
    TweenValue tweenBreakAttack{1};
};

} // namespace game
