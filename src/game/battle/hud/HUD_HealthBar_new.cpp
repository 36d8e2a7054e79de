/*
 * Slides the player's bars in and out and reacts to changes in them. The panel drives Place, while
 * tweenBlink drives the colour of the health line. The Go methods animate a loss, and the Set
 * methods write a value directly. Init must come before Show, as it records the place that the
 * slide is measured from.
 */
#include "game/battle/hud/HUD_HealthBar_new.h"

#include "game/battle/hud/TrailingBar.h"
#include "game/core/tween/Shaker.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.55f;
constexpr float HIDE_TIME = 0.8f;
constexpr float HIDDEN_RISE = 110;
constexpr Vec3 ROT_HIDDEN{-180, 0, 0};
constexpr float LOW_HEALTH = 0.2f;

} // namespace

void HUD_HealthBar_new::Bind(Fields& fields) {
    fields.Required("shaker", shaker);
    fields.Required("healthBar", healthBar);
    fields.Required("armourBar", armourBar);
    fields.Optional("colorHealthLineNormal", colorHealthLineNormal);
    fields.Optional("colorHealthLineBad", colorHealthLineBad);
}

void HUD_HealthBar_new::Init() {
    inst = this;
    posShown = Owner().AnchoredPosition();
    // The end of a slide out also puts the armour bar away and stops the blink, so the next Show
    // starts without either.
    panel.onHidden = [this] { Disable(); };
    Disable();
}

void HUD_HealthBar_new::Show(float healthPercent, float armorPercent, bool showArmor) {
    // The blink may have been broken off between its two colours.
    SetHealthColor(1);
    healthBar->Set(healthPercent);
    if (showArmor) {
        armourBar->Owner().SetActive(true);
        armourBar->Set(armorPercent);
    }
    panel.Show(SHOW_TIME, Easing::OutQuad);
}

void HUD_HealthBar_new::Hide() {
    panel.Hide(HIDE_TIME, Easing::InOutQuad);
}

void HUD_HealthBar_new::Disable() {
    panel.Deact();
    armourBar->Owner().SetActive(false);
    tweenBlink.Break();
}

void HUD_HealthBar_new::GoHealthPercent(float val, float damage) {
    // Without damage, or when DropTo reports false, there is neither a shake nor a blink.
    if (damage == 0 || !healthBar->DropTo(val, Easing::InOutQuad)) {
        return;
    }
    if (val != 0) {
        shaker->Shake(damage);
    }
    // Zero passes this test too, so the last blow blinks although it does not shake.
    if (val <= LOW_HEALTH) {
        tweenBlink.direction = Tween::Direction::BACKWARD;
        tweenBlink.Start();
    }
}

void HUD_HealthBar_new::GoArmorPercent(float val) {
    armourBar->DropTo(val, Easing::InOutQuad);
}

void HUD_HealthBar_new::SetHealthPercent(float val, bool damageLine) {
    healthBar->SetPart(val, damageLine);
}

void HUD_HealthBar_new::SetArmorPercent(float val, bool damageLine) {
    armourBar->SetPart(val, damageLine);
}

void HUD_HealthBar_new::Place(float shown) {
    // Halfway, with shown at 0.5, the bar is 55 above its place and turned by -90 degrees.
    Owner().SetAnchoredPosition(posShown + Vec2(0, HIDDEN_RISE * (1 - Easing::InOutQuad(shown))));
    Owner().SetLocalAngles(ROT_HIDDEN * (1 - shown));
}

void HUD_HealthBar_new::SetHealthColor(float normal) {
    healthBar->SetColor(Lerp(colorHealthLineBad, colorHealthLineNormal, Clamp01(normal)));
}

} // namespace game
