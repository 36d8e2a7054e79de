/*
 * Runs three tweens in a ring, each one's completion starting the next, with a rest of 0.7 before
 * the first. OnEnable sets the ring going from the rest pose and OnDisable stops it.
 */
#include "game/menus/gift/IAP_ACB_ModuleActive.h"

#include "game/player/items/EquipSlotsController.h"

namespace game {
namespace {

constexpr float REST_TIME = 0.7f;
constexpr float PULSE = 0.15f;
constexpr float HOP_HEIGHT = 5;

} // namespace

void IAP_ACB_ModuleActive::Bind(Fields& fields) {
    fields.Required("rt_coins", rt_coins);
    fields.Required("rt_cores", rt_cores);
    fields.Required("rt_ads", rt_ads);
    fields.Required("curve_scale", curve_scale);
}

void IAP_ACB_ModuleActive::OnCreate() {
    // Taken once, before any hop, so that OnEnable and Hop have a fixed place to work from.
    stdPos_ads = rt_ads->AnchoredPosition();
    tween_coinsFX.onComplete = [this] { tween_coresFX.Start(); };
    tween_coresFX.onComplete = [this] { tween_adsFX.Start(); };
    tween_adsFX.onComplete = [this] { tween_coinsFX.Start(REST_TIME); };
}

void IAP_ACB_ModuleActive::OnEnable() {
    rt_coins->SetLocalScale(1);
    rt_cores->SetLocalScale(1);
    rt_ads->SetAnchoredPosition(stdPos_ads);
    tween_coinsFX.Start(REST_TIME);
}

void IAP_ACB_ModuleActive::OnDisable() {
    // Any of the three may be the one running, so all are broken.
    tween_coinsFX.Break();
    tween_coresFX.Break();
    tween_adsFX.Break();
}

void IAP_ACB_ModuleActive::Pulse(Node& icon, float progress) const {
    // Assumes a rest scale of 1: a curve value of 1 gives 1.15.
    icon.SetLocalScale(1 + PULSE * curve_scale.Evaluate(progress));
}

void IAP_ACB_ModuleActive::Hop(float progress) {
    const float height = HOP_HEIGHT * EquipSlotsController::Bounce(progress);
    rt_ads->SetAnchoredPosition(stdPos_ads + Vec2(0, height));
}

} // namespace game
