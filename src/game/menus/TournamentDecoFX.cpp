/*
 * Plays idle motions on an optional star and an optional prize picture. StartFX runs Init if need
 * be, puts the picture back at rest, and starts one of three tweens, which tween_2ndFX remembers
 * so that StopFX can break it. The tweens' callbacks work out each pose from the rest pose that
 * Init recorded.
 */
#include "game/menus/TournamentDecoFX.h"

#include "game/player/items/EquipSlotsController.h"

namespace game {

void TournamentDecoFX::Bind(Fields& fields) {
    fields.Optional("rt_star", rt_star);
    fields.Optional("rt_item", rt_item);
    fields.Optional("TIME_STAR_FX_MIN", TIME_STAR_FX_MIN);
    fields.Optional("TIME_STAR_FX_MAX", TIME_STAR_FX_MAX);
    fields.Optional("SLACING_BREATHE_DELTA", SLACING_BREATHE_DELTA);
    fields.Optional("SLACING_XY_SPRING_DELTA", SLACING_XY_SPRING_DELTA);
    fields.Optional("POS_Y_ELASTIC_DELTA", POS_Y_ELASTIC_DELTA);
    fields.Optional("active", active);
}

void TournamentDecoFX::Init() {
    // Only the first call counts. A later one could find the picture in mid-motion and would
    // record that as its rest.
    if (std::exchange(inited, true)) {
        return;
    }
    tween_rotationFX.looping = Tween::Looping::PING_PONG;
    if (!rt_item) {
        return;
    }
    item_stdScale = rt_item->LocalScale();
    item_stdPos = rt_item->AnchoredPosition();
    tween_breathe.looping = Tween::Looping::PING_PONG;
    tween_spring.looping = Tween::Looping::REPEAT;
    tween_bounce.looping = Tween::Looping::REPEAT;
    // The times come from the members here, which override those given to the tweens when they
    // were declared.
    tween_bounce.SetTime(POS_Y_ELASTIC_TIME);
    tween_spring.SetTime(SLACING_XY_SPRING_TIME);
}

void TournamentDecoFX::StartFX(float maxStartDelay) {
    // A decoration switched off in its fields starts nothing, the star included.
    if (!active) {
        return;
    }
    Init();
    if (rt_star) {
        tween_rotationFX.SetTime(Random::Effects().Range(TIME_STAR_FX_MIN, TIME_STAR_FX_MAX));
        tween_rotationFX.Start();
    }
    if (!rt_item) {
        return;
    }
    rt_item->SetAnchoredPosition(item_stdPos);
    rt_item->SetLocalScale(item_stdScale);
    RandomStream& dice = Random::Effects();
    switch (dice.Range(0, 3)) {
    case 0:
        tween_2ndFX = &tween_breathe;
        tween_breathe.SetTime(dice.Range(SLACING_BREATHE_TIME_MIN, SLACING_BREATHE_TIME_MAX));
        break;
    case 1:
        tween_2ndFX = &tween_spring;
        tween_spring.SetDelay(dice.Range(SLACING_XY_SPRING_DELAY_MIN, SLACING_XY_SPRING_DELAY_MAX));
        break;
    default:
        tween_2ndFX = &tween_bounce;
        tween_bounce.SetDelay(dice.Range(POS_Y_ELASTIC_DELAY_MIN, POS_Y_ELASTIC_DELAY_MAX));
    }
    // A limit of 0.5 draws a wait between 0 and 0.5, while 0 draws nothing and passes -1.
    tween_2ndFX->Start(maxStartDelay > 0 ? dice.Range(0.f, maxStartDelay) : -1);
}

void TournamentDecoFX::StopFX() {
    tween_rotationFX.Break();
    // Null until a picture has first been started. It points at one of this object's own tweens
    // and owns nothing.
    if (tween_2ndFX) {
        tween_2ndFX->Break();
    }
}

// The breathing and the spring move the item as the shop's tiles do.
void TournamentDecoFX::Breathe(float progress) {
    // Progress arrives already eased by the tween. The same amount is added on each axis, so a
    // rest scale of 1 reaches 1.14.
    rt_item->SetLocalScale(item_stdScale + Vec3(SLACING_BREATHE_DELTA * progress));
}

void TournamentDecoFX::Spring(float progress) {
    // Only the height changes: at a bounce of 0.5, a rest height of 1 becomes 1.14.
    const float squash = SLACING_XY_SPRING_DELTA * EquipSlotsController::Bounce(progress);
    rt_item->SetLocalScale({item_stdScale.x, item_stdScale.y + squash, item_stdScale.z});
}

void TournamentDecoFX::Bounce(float progress) {
    rt_item->SetAnchoredPosition(item_stdPos +
                                 Vec2(0, EquipSlotsController::Bounce(progress) * POS_Y_ELASTIC_DELTA));
}

} // namespace game
