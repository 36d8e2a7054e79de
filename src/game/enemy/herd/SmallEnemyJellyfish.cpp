/*
 * Moves a small enemy through its arrival, its lunge and its way back by means of three tweens.
 * Attack records a start and an offset, Lunge follows them, and Strike deals the damage when the
 * lunge ends. ReturnToSeat then reuses the same posFrom and posDiff for the way back, so the lunge
 * and the return must not run together. A broken lunge takes the same way back, but does not
 * report a completed attack.
 */
#include "game/enemy/herd/SmallEnemyJellyfish.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"
#include "game/enemy/opponent/PlayerEnemy.h"

namespace game {
namespace {

constexpr Vec3 SCALE_FROM{0, 1, 0};
constexpr float EYE_HEIGHT = 3.5f;
constexpr float LUNGE_DEPTH = 4.3f; // In front of the herd, so a little way before the player's face.
constexpr float LUNGE_TILT = -25;
constexpr float TELEPORT_VOLUME = 0.7f;
constexpr float SWING_VOLUME = 0.8f;

} // namespace

void SmallEnemyJellyfish::Bind(Fields& fields) {
    SmallEnemyAbstract::Bind(fields);
    fields.Required("teleportFX", teleportFX);
}

void SmallEnemyJellyfish::Init(EnemyModule* parentModule) {
    SmallEnemyAbstract::Init(parentModule);
    RequireParameters(COUNT);
    // ShowUp gives the effect the seat's local position, so it has to hang under the herd rather
    // than under the body being scaled.
    teleportFX->Owner().SetParent(&Herd().Owner());
    tweenAppear.easing = PlayerEnemy::inst->teleportEasing();
    tweenAppear.onUpdate = [this](float v) { Body().SetLocalScale(Lerp(SCALE_FROM, Vec3(1), v)); };
    tweenAppear.tweenEvents = {{[this] { Tease(); }, 0.5f}};
    tweenAttack.tweenEvents = {{[this] {
                                    if (attackPreparing) {
                                        SoundPlayer::inst()->PlaySwing(SWING_VOLUME);
                                    }
                                },
                                0.833f}};
    tweenAttack.onComplete = [this] { Strike(); };
    tweenBreakAttack.onUpdate = [this](float v) {
        Body().SetLocalPosition(posFrom + posDiff * v);
        Body().SetLocalAngles({tiltFrom * (1 - v), 0, 0});
    };
    tweenBreakAttack.onComplete = [this] {
        SetSpring(true);
        // Only the return after Strike reports the end of the attack; one that follows a broken
        // lunge just puts the spring back.
        if (returnCompletes) {
            OnAttackComplete();
        }
    };
    Owner().SetActive(false);
}

void SmallEnemyJellyfish::ShowUp() {
    const Vec3 seat = SeatPosition();
    Body().SetLocalPosition(seat);
    Body().SetLocalAngles({});
    Body().SetLocalScale(SCALE_FROM);
    tweenAppear.Start();
    teleportFX->Owner().SetLocalPosition(seat);
    teleportFX->Play(WithChildren::YES);
    SoundPlayer::inst()->PlayTeleport(TELEPORT_VOLUME);
}

void SmallEnemyJellyfish::Attack() {
    Animate(SWING_ATTACK);
    SetSpring(false);
    // A return still running would go on moving the body and reading the posFrom and posDiff that
    // are replaced below.
    tweenBreakAttack.Break();
    posFrom = Body().LocalPosition();
    // Only a third of the sideways and vertical offset is kept, so lunges from different seats
    // converge: from x 3 and y 6.5 the body goes to x 1 and y 4.5.
    const Vec3 face{posFrom.x / 3, EYE_HEIGHT + (posFrom.y - EYE_HEIGHT) / 3, LUNGE_DEPTH};
    posDiff = face - posFrom;
    tweenAttack.Start();
}

void SmallEnemyJellyfish::Lunge(float progress) {
    Body().SetLocalPosition(posFrom + posDiff * progress);
    Body().SetLocalAngles({LUNGE_TILT * progress, 0, 0});
}

void SmallEnemyJellyfish::Strike() {
    // From here CheckCancelAttack no longer breaks the attack, so a hit cannot stop the way back.
    attackPreparing = false;
    DealDamageToThePlayer();
    ReturnToSeat(1, Easing::InOutQuad, true);
}

void SmallEnemyJellyfish::ReturnToSeat(float time, Easing easing, bool completesAttack) {
    returnCompletes = completesAttack;
    posFrom = Body().LocalPosition();
    posDiff = SeatPosition() - posFrom;
    // Taken as a signed angle, so that the negative lunge tilt unwinds straight to 0.
    tiltFrom = SignedAngle(Body().LocalAngles().x);
    tweenBreakAttack.Play(Tween::Direction::FORWARD, time, std::move(easing));
}

void SmallEnemyJellyfish::OnAttackBroken() {
    // Without a lunge under way there is nothing to undo, and a return already running keeps its
    // own course.
    if (tweenAttack.IsActive()) {
        tweenAttack.Break();
        ReturnToSeat(0.5f, Easing::OutQuad, false);
    }
}

void SmallEnemyJellyfish::StopMoves() {
    tweenAppear.Break();
    tweenAttack.Break();
    tweenBreakAttack.Break();
}

} // namespace game
