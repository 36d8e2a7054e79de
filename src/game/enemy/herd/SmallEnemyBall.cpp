/*
 * Rolls the shell in from behind its seat and supplies the sound of its shot, while the attack
 * itself is left to SmallEnemyShooter. ShowUp() stores the seat and starts tweenAppear, whose
 * callback from Init() then places, turns and scales the body.
 */
#include "game/enemy/herd/SmallEnemyBall.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float ROLL_FROM_BEHIND = 4;
constexpr float ROLL_HEIGHT = 0.4f;
constexpr float ROLL_ANGLE = -520;
constexpr float WHOOSH_VOLUME = 0.7f;

} // namespace

void SmallEnemyBall::Bind(Fields& fields) {
    SmallEnemyShooter::Bind(fields);
    fields.Required("curveAppearY", curveAppearY);
}

void SmallEnemyBall::Init(EnemyModule* parentModule) {
    SmallEnemyShooter::Init(parentModule);
    RequireParameters(COUNT);
    tweenAppear.onUpdate = [this](float v) {
        const float height = ROLL_HEIGHT + (seat.y - ROLL_HEIGHT) * curveAppearY.Evaluate(v);
        // Halfway through it is still 2 behind the seat, and the turn, which eases out, has 130 of
        // its 520 degrees left.
        Body().SetLocalPosition({seat.x, height, seat.z - ROLL_FROM_BEHIND * (1 - Easing::InOutQuad(v))});
        Body().SetLocalAngles({ROLL_ANGLE * (1 - Easing::OutQuad(v)), 0, 0});
        Body().SetLocalScale(Easing::OutQuint(v));
    };
    tweenAppear.tweenEvents = {{[this] { Animate(IDLE); }, 0.7f}};
    Owner().SetActive(false);
}

void SmallEnemyBall::ShowUp() {
    seat = SeatPosition();
    // Zero at once, so the body is not seen at full size before the tween's first update.
    Body().SetLocalScale(0);
    tweenAppear.Start();
    SoundPlayer::inst()->PlayWzhooh(WHOOSH_VOLUME);
}

void SmallEnemyBall::PlayShotSound() {
    SoundPlayer::inst()->PlayPistolShoot();
}

} // namespace game
