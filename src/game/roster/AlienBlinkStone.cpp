/*
 * Moves a stone through a chain of tweens: it rises and floats, and a shot sends it out and back
 * to floating. The completion of one tween starts the next, and StopMoving breaks all four before
 * a new chain, so that they don't compete for the position. Init must precede Prepare, since it
 * records the resting place and sets the callbacks.
 */
#include "game/roster/AlienBlinkStone.h"

#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float HEIGHT_ON_GROUND = 0.255f;
constexpr Vec3 BOB{0, 0.5f, 0};
constexpr float PLAYER_HEAD_HEIGHT = 2.75f;
constexpr float TURNING_DEPTH = 1.5f; // In the world: just short of the player.
constexpr float FASTEST_TUMBLE = 4;   // Times the usual, where it hits.

} // namespace

void AlienBlinkStone::Bind(Fields& fields) {
    fields.Required("curveStoneFlyX", curveStoneFlyX);
}

void AlienBlinkStone::Init(Action onHit) {
    posStd = Owner().LocalPosition();

    tweenRise.onStartDelayComplete = [this] { tweenRotSpeed.Start(); };
    tweenRise.onComplete = [this] { Float(); };
    tweenFloat.looping = Tween::Looping::PING_PONG;
    tweenFloat.onUpdate = [this](float v) { Owner().SetLocalPosition(posStd + BOB * v); };
    tweenFlyOut.onStartDelayComplete = [this] { Launch(); };
    tweenFlyOut.onComplete = [this, onHit = std::move(onHit)] {
        // The return starts before the hit is reported, so a handler that disables the stone
        // breaks the return as well.
        posFrom = Owner().Position();
        tweenFlyBack.Start();
        Call(onHit);
    };
    tweenFlyBack.onComplete = [this] { Float(); };
}

void AlienBlinkStone::Prepare() {
    Disable();
    active = true;
    Owner().SetLocalAngles(Tween::RandomVector3(Vec3(0), Vec3(360)));
    rotSpeedMax = Vec3(0);
    // The tumble goes about a single axis, picked anew for each fight.
    const int axis = Random::Range(0, 3);
    rotSpeedMax[axis] = Random::Range(90.0f, 180.0f);
    rotSpeedMultiplier = 1;

    // Its height serves as its depth, which strews the stones over the ground in front of the alien.
    posFrom = {posStd.x, HEIGHT_ON_GROUND, posStd.y};
    Owner().SetLocalPosition(posFrom);
    tweenRise.Start(Random::Range(2.0f, 3.0f));
}

void AlienBlinkStone::Disable() {
    active = false;
    StopMoving();
    tweenRotSpeed.Break();
    rotSpeed = Vec3(0);
}

void AlienBlinkStone::StopMoving() {
    for (Tween* tween : {&tweenRise, &tweenFloat, &tweenFlyOut, &tweenFlyBack}) {
        tween->Break();
    }
}

void AlienBlinkStone::Update() {
    if (active) {
        Owner().SetLocalAngles(Owner().LocalAngles() + rotSpeed * rotSpeedMultiplier * Time::Delta());
    }
}

void AlienBlinkStone::Float() {
    tweenFloat.direction = Tween::Direction::FORWARD;
    tweenFloat.Start();
}

void AlienBlinkStone::Shoot(float delay) {
    if (active) {
        StopMoving();
        tweenFlyOut.Start(delay);
    }
}

void AlienBlinkStone::Launch() {
    // The parent may carry the stone along during the delay, so the start of the flight is read
    // only now.
    posFrom = Owner().Position();
    SoundPlayer::inst()->PlaySwing(0.75f);
}

void AlienBlinkStone::FlyOut(float v) {
    // A stone at (4, 1, 8) heads for (2, 1.875, 1.5), halfway to the middle and to head height.
    const Vec3 target{posFrom.x / 2, (posFrom.y + PLAYER_HEAD_HEIGHT) / 2, TURNING_DEPTH};
    PlaceInFlight(target, curveStoneFlyX.Evaluate(v), Easing::InQuad(v));
    rotSpeedMultiplier = Lerp(1.0f, FASTEST_TUMBLE, v);
}

void AlienBlinkStone::FlyBack(float v) {
    // The goal is worked out anew each frame, because the parent may turn during the flight.
    PlaceInFlight(Owner().Parent()->ToWorld(posStd), curveStoneFlyX.Evaluate(v), Easing::OutQuad(v));
    rotSpeedMultiplier = Lerp(FASTEST_TUMBLE, 1.0f, v);
}

void AlienBlinkStone::PlaceInFlight(Vec3 to, float sideways, float along) {
    // The sideways share follows its own curve while height and depth share another, which bends
    // the path.
    Owner().SetPosition(posFrom + (to - posFrom) * Vec3(sideways, along, along));
}

} // namespace game
