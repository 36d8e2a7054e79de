/*
 * Drops the bot in from above and shows the charge of its shot with particles and sounds. ShowUp()
 * draws a starting point and Init()'s tween callback flies the body from there to the seat. The
 * aim hooks start the charge effect, warn shortly before the shot, and end the effect when the aim
 * is broken or the shot is fired.
 */
#include "game/enemy/herd/SmallEnemyBot.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/herd/SmallEnemiesHerd.h"

namespace game {
namespace {

constexpr float DROP_HEIGHT = 11;
constexpr float DROP_REACH = 4; // Either side.
constexpr float WHOOSH_VOLUME = 0.7f;

} // namespace

void SmallEnemyBot::Bind(Fields& fields) {
    SmallEnemyShooter::Bind(fields);
    fields.Required("chargeFX", chargeFX);
    fields.Required("fireIndicationFX", fireIndicationFX);
}

void SmallEnemyBot::Init(EnemyModule* parentModule) {
    SmallEnemyShooter::Init(parentModule);
    RequireParameters(COUNT);
    tweenAppear.onUpdate = [this](float v) {
        const float across = Easing::OutQuad(v);
        // It falls first and moves in depth later: halfway through, it has covered 75% of x and y
        // but 25% of z.
        Body().SetLocalPosition({appearFrom.x + appearDiff.x * across, appearFrom.y + appearDiff.y * across,
                                 appearFrom.z + appearDiff.z * Easing::InQuad(v)});
        Tilt({}, TiltFor(appearDiff), v);
        Body().SetLocalScale(Easing::OutQuint(v));
    };
    tweenAppear.tweenEvents = {{[this] { Tease(); }, 0.5f}};
    Owner().SetActive(false);
}

void SmallEnemyBot::ShowUp() {
    appearFrom = {Random::Range(-DROP_REACH, DROP_REACH), DROP_HEIGHT, -1};
    // Fixed at the start, and used by the callback for both the path and the lean, so set it
    // before the tween starts.
    appearDiff = SeatPosition() - appearFrom;
    Body().SetLocalPosition(appearFrom);
    Body().SetLocalScale(0);
    tweenAppear.Start();
    SoundPlayer::inst()->PlayWzhooh(WHOOSH_VOLUME);
}

void SmallEnemyBot::OnAimStarted() {
    chargeFX->Play(WithChildren::YES);
}

void SmallEnemyBot::OnAimAlmostDone() {
    fireIndicationFX->Play(WithChildren::YES);
    SoundPlayer::inst()->PlaySmallEnemyFireIndication();
}

void SmallEnemyBot::OnAimBroken() {
    // A broken charge vanishes at once, particles included.
    chargeFX->StopAndClear(WithChildren::YES);
}

void SmallEnemyBot::PlayShotSound() {
    // A fired shot only stops the effect without clearing it, and this hook is where a completed
    // charge ends.
    chargeFX->Stop(WithChildren::YES);
    SoundPlayer::inst()->PlaySmallBotRobotShoot();
}

} // namespace game
