#pragma once

#include "engine/audio/AudioClip.h"
#include "game/enemy/herd/SmallEnemyType.h"
#include "game/enemy/modules/EnemyModule.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

class Shaker;
class SmallEnemiesHerd;
class SmallEnemyPart;
class SmallEnemySeat;

// One small enemy of a herd: a body part of the herd that flies about on its own. It hovers from seat
// to seat, attacks when the herd's window and its own pause allow, breaks off its attack when hit during
// the wind-up, and bursts into pieces when destroyed.
//
// Its node stays at the herd's origin. The body below springs towards a target that the flights move,
// and all positions here are in the herd's space, whose +z points at the player.
class SmallEnemyAbstract : public EnemyModule {
public:
    void Bind(Fields& fields) override;

    // The course of a fight: SmallEnemyAbstract.cpp.

    // Once, for a new member of a pool. It leaves the small enemy hidden.
    void Init(EnemyModule* parentModule = nullptr) override;
    // Hidden and in use. A core carrier has three times `maxHealth`.
    void PrepareForFight(float maxHealth, float damageMultiplier, bool isCoreBoosted, bool isWeaken);
    // Both run on the herd, since the small enemy may still be hidden.
    Routine ArriveCoroutine(float delay);
    Routine StartDelayBeforeBehaveCoroutine();
    void SetAllowBehaviour(bool allowed);
    void Tease() { Animate(TEASE); }
    void Disable() override;

    void SetDamageMultiplier(float multiplier) { damageMultiplier = multiplier; }
    float BaseDamage() const { return damage; }
    float getDamage() const { return damage * damageMultiplier; }
    bool inUse() const { return isInUse; }
    bool IsDestroyed() const { return destroyed; }
    bool IsAttacking() const { return attacking; }
    bool IsWindingUp() const { return attackPreparing; }
    bool IsCloseRange() const { return closeRange; }
    // A melee one on the far structure, out of reach of the player.
    bool IsStranded() const;
    // Between seats, or waiting to set off again; not held while it may not act.
    bool IsHovering() const {
        return tweenMoveAround.IsActive() && tweenMoveAround.GetState() != Tween::State::PAUSE;
    }
    Node& Body() const { return *body; }

    // What is done to it: SmallEnemyDamage.cpp.

    void Highlight(float damagePercent) override;
    void UnHighlight() override;
    bool isHighlighted() const override { return targeted(); }
    // Melee weapons only reach the close structure.
    bool targeted() const { return highlighted && InReach(); }
    bool InReach() const;
    // Takes its share of `damage` and leaves the rest for the next one. True when it is destroyed.
    bool TakeHit(float& damage);

protected:
    // The animator's first parameters, the same in every kind.
    enum Parameter { TEASE, DAMAGE, IDLE };

    static constexpr Vec3 PLAYER_HEAD{0, 2.75f, 0}; // In the world.

    SmallEnemiesHerd& Herd() const;
    Vec3 SeatPosition() const; // In the herd's space.
    Vec3 ToHerd(Vec3 worldPoint) const;
    void SetSpring(bool springs) { springToTarget = springs; }

    // Fires that parameter; a negative one does nothing.
    void Animate(int parameter);
    // The animator needs at least this many parameters.
    void RequireParameters(int count) const;
    // The lean of a body that flies by `diff`.
    static Vec3 TiltFor(Vec3 diff) { return {-10 * diff.y, -10 * diff.x, 0}; }
    void Tilt(Vec3 from, Vec3 diff, float progress);

    // Flies in to its seat, which it has just taken.
    virtual void ShowUp() = 0;
    virtual void Attack() = 0;
    // Only while it winds up, unless `anyway`.
    void BreakAttack(bool anyway);
    // Stops the kind's attack, and takes the body back to rest.
    virtual void OnAttackBroken() = 0;
    // Ends whatever the kind's own moves are doing to the body.
    virtual void StopMoves() {}
    virtual int FlyParameter() const { return -1; }
    void OnAttackComplete();
    void DealDamageToThePlayer() const;

    bool attackPreparing = false; // A hit now breaks the attack.
    bool attacking = false;

private:
    void InitFlights();
    void Update() override;
    bool allowAction() const;
    bool CheckAction();
    void ChangeSeat();
    void Fly(float progress);
    void ReachHalfway();
    Routine CheckBehaviourCoroutine();

    void SetOutlined(bool shown);
    bool CheckCancelAttack();
    void Explode();
    void Recoil();
    void Shake(float force);

    SmallEnemyType smallEnemyType = SmallEnemyType::GUNNER;
    float damage = 0.1f;
    Ref<Node> body;
    std::vector<Ref<SmallEnemyPart>> parts;
    Ref<ParticleSystem> explosionFX;
    AudioClip explosionSFX;
    float moveAroundTimeMin = 0.75f;
    float moveAroundTimeMax = 1;
    float moveAroundDelayMin = 1.25f;
    float moveAroundDelayMax = 2.5f;
    float delayBetweenActionsMax = 3;

    Ref<Animator> animator;
    Ref<Shaker> shaker;
    Ref<Node> targetTransform;
    bool isInUse = false;
    bool destroyed = false;
    bool closeRange = false;
    bool springToTarget = false;
    bool allowBehaviour = false;
    bool takingDamage = false;
    float damageMultiplier = 1;
    float takeDamagePercent = 1;
    float delayBetweenActionsCurr = 0;
    float lastTimeAttackPerformed = 0; // Real time.

    Ref<SmallEnemySeat> seatCurr;
    Vec3 posFrom, posDiff, rotFrom, rotDiff;
    Easing easingZ;
    TweenValue tweenMoveAround{1, [this](float v) { Fly(v); }};
    TweenValue tweenWhiteBlink{0.8f};
    TweenValue tweenTakingDamage{0.667f};
};

} // namespace game
