#pragma once

#include "game/enemy/herd/SmallEnemyAbstract.h"

namespace game {

// What the bot and the ball share: they turn to face the player, fire one shot, which always lands, and
// turn back.
class SmallEnemyShooter : public SmallEnemyAbstract {
public:
    void Bind(Fields& fields) override;
    void Init(EnemyModule* parentModule = nullptr) override;

protected:
    void Attack() override;
    void OnAttackBroken() override;
    void StopMoves() override;

    virtual int AttackParameter() const = 0;
    virtual void OnAimStarted() {}
    virtual void OnAimAlmostDone() {} // Only while it still winds up.
    virtual void OnAimBroken() {}
    virtual void PlayShotSound() = 0;

    // Its arrival, which each kind sets up.
    TweenValue tweenAppear{0.75f};
    float shootTime = 1;

private:
    void Fire();
    void TurnBack(bool completesAttack);

    Ref<Node> barrelTransform;
    Ref<ParticleSystem> muzzleFX;
    Ref<Node> projectileTransform;
    Quat rotAimFrom, rotAimTo;
    Vec3 projPosFrom, projPosDiff;
    bool turnBackCompletes = false;
    TweenValue tweenAim{1, [this](float v) { Body().SetLocalRotation(glm::slerp(rotAimFrom, rotAimTo, v)); },
                        Easing::OutQuad};
    TweenValue tweenProjectile{
        1, [this](float v) { projectileTransform->SetPosition(projPosFrom + projPosDiff * v); }};
    TweenValue tweenRestoreRot{
        0.5f, [this](float v) { Body().SetLocalRotation(glm::slerp(rotAimFrom, Quat(), v)); },
        Easing::InOutQuad};
};

} // namespace game
