/*
 * Tints the strips by fading from their present colour to a new one. One tween serves every fade,
 * and each fade replaces its completion callback, so a new hit also cancels what the last one had
 * planned. Fades that clear the view end in Disable, while the others leave their tint in place.
 */
#include "game/ui/effects/WhiteNoise.h"

#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr Color UNHURT_TINT{1, 1, 1, 0.5f};
constexpr float FLASH_TIME = 0.15f;
constexpr float STRONG_SETTLE_TIME = 2;
constexpr float WEAK_SETTLE_TIME = 0.3f;

} // namespace

void WhiteNoise::Bind(Fields& fields) {
    fields.Required("strips", strips);
    fields.Required("colorDmgMax", colorDmgMax);
    fields.Required("colorClr", colorClr);
}

void WhiteNoise::OnCreate() {
    inst = this;
    Disable();
}

void WhiteNoise::EnableEffect(bool strong, float playerHp) {
    Owner().SetActive(true);
    if (strong) {
        FadeTo(colorDmgMax, FLASH_TIME, Easing::OutQuad,
               [this, playerHp] { SettleOn(playerHp, playerHp == 0, STRONG_SETTLE_TIME, Easing::InCubic); });
    } else {
        // Only a value of exactly 1 clears the view; 0.99 leaves a tint.
        SettleOn(playerHp, playerHp == 1, WEAK_SETTLE_TIME, Easing::InOutQuad);
    }
}

void WhiteNoise::Disable() {
    // Stopped first, so that a running fade cannot paint over the clear colour.
    tween.Break();
    SetColor(colorClr);
    Owner().SetActive(false);
}

void WhiteNoise::SettleOn(float playerHp, bool clear, float time, Easing easing) {
    if (clear) {
        FadeTo(colorClr, time, std::move(easing), [this] { Disable(); });
    } else {
        // A `playerHp` of 0.25 lies a quarter of the way from the damage colour to the unhurt
        // tint.
        FadeTo(Lerp(colorDmgMax, UNHURT_TINT, playerHp), time, std::move(easing), {});
    }
}

void WhiteNoise::FadeTo(Color target, float time, Easing easing, Action onComplete) {
    // One strip speaks for both, since SetColor paints them alike.
    colorFrom = strips.front()->GetColor();
    colorTo = target;
    tween.onComplete = std::move(onComplete);
    tween.Play(Tween::Direction::FORWARD, time, std::move(easing));
}

void WhiteNoise::SetColor(Color color) {
    for (Image* strip : strips) {
        strip->SetColor(color);
    }
}

} // namespace game
