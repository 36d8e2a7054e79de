/*
 * Plays idle motions on a star and a picture, either of which may be absent. Init records the
 * picture's rest scale and position, StartFX draws the star's time and one of three motions, and
 * Move works out each pose from that rest. Init therefore has to run before the first StartFX.
 */
#include "game/menus/IAP_offerFX.h"

#include "game/player/items/EquipSlotsController.h"

namespace game {
namespace {

constexpr float TIME_STAR_FX_MIN = 4;
constexpr float TIME_STAR_FX_MAX = 7;
// Has to match the number of values in Motion, since StartMotion casts its draw to one.
constexpr int MOTION_COUNT = 3;
constexpr float BREATHE_DELTA = 0.14f;
constexpr float BREATHE_TIME_MIN = 0.44f;
constexpr float BREATHE_TIME_MAX = 1;
constexpr float SPRING_DELTA = 0.28f;
constexpr float SPRING_TIME = 0.5f;
constexpr float HOP_HEIGHT = 6.5f;
constexpr float HOP_TIME = 0.65f;
constexpr float PAUSE_MIN = 1;
constexpr float PAUSE_MAX = 1.8f;

float Bounce(float progress) {
    return EquipSlotsController::Bounce(progress);
}

} // namespace

void IAP_offerFX::Bind(Fields& fields) {
    fields.Optional("rt_star", rt_star);
    fields.Optional("rt_item", rt_item);
}

void IAP_offerFX::Init() {
    if (rt_item) {
        item_stdScale = rt_item->LocalScale();
        item_stdPos = rt_item->AnchoredPosition();
    }
}

void IAP_offerFX::StartFX() {
    if (rt_star) {
        tweenStar.SetTime(Random::Effects().Range(TIME_STAR_FX_MIN, TIME_STAR_FX_MAX));
        tweenStar.Start();
    }
    if (rt_item) {
        StartMotion();
    }
}

void IAP_offerFX::StopFX() {
    tweenStar.Break();
    tweenItem.Break();
}

void IAP_offerFX::StartMotion() {
    // StopFX can leave the picture in mid-motion, and the next motion may move something else: a
    // hop would never undo the scale left by breathing.
    rt_item->SetLocalScale(item_stdScale);
    rt_item->SetAnchoredPosition(item_stdPos);
    // Drawn from the effects' own dice, so that how often a tile is shown leaves the game's draws alone.
    RandomStream& dice = Random::Effects();
    motion = static_cast<Motion>(dice.Range(0, MOTION_COUNT));
    // One tween serves all three motions, so everything an earlier motion may have set is set
    // again: direction, looping, start state, time and delay.
    tweenItem.direction = Tween::Direction::FORWARD;
    if (motion == Motion::BREATHE) {
        tweenItem.looping = Tween::Looping::PING_PONG;
        tweenItem.startState = Tween::State::INIT;
        tweenItem.SetTime(dice.Range(BREATHE_TIME_MIN, BREATHE_TIME_MAX));
        tweenItem.SetDelay(-1);
    } else {
        tweenItem.looping = Tween::Looping::REPEAT;
        // A spring or a hop waits its pause before its first run too.
        tweenItem.startState = Tween::State::DELAY;
        tweenItem.SetTime(motion == Motion::SPRING ? SPRING_TIME : HOP_TIME);
        tweenItem.SetDelay(dice.Range(PAUSE_MIN, PAUSE_MAX));
    }
    tweenItem.Start();
}

void IAP_offerFX::Move(float progress) {
    switch (motion) {
    case Motion::BREATHE:
        // With a rest scale of 1 the picture grows to 1.07 at half progress and 1.14 at the end,
        // and the ping-pong brings it back.
        rt_item->SetLocalScale(item_stdScale + BREATHE_DELTA * Easing::InOutQuad(progress));
        break;
    case Motion::SPRING:
        rt_item->SetLocalScale({1, item_stdScale.y + SPRING_DELTA * Bounce(progress), 1});
        break;
    case Motion::HOP:
        rt_item->SetAnchoredPosition(item_stdPos + Vec2(0, HOP_HEIGHT * Bounce(progress)));
        break;
    }
}

} // namespace game
