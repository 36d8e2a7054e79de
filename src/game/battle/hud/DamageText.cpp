/*
 * Shows a running sum of damage that rises and fades with a single tween. Only an Add that finds
 * the tween idle starts a new sum.
 */
#include "game/battle/hud/DamageText.h"

#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float RISE = 35;

const char* SuffixOf(HitKind kind) {
    switch (kind) {
    case HitKind::PLAIN:
        return "";
    case HitKind::CRITICAL:
        return " 击中弱点!";
    default:
        return " 击退!";
    }
}

} // namespace

void DamageText::Bind(Fields& fields) {
    fields.Required("text", text);
    fields.Required("curve_alpha", curve_alpha);
}

void DamageText::OnCreate() {
    text->SetEnabled(false);
    tweenDmgEffect.onComplete = [this] { text->SetEnabled(false); };
}

void DamageText::Add(float damage, HitKind kind) {
    if (!tweenDmgEffect.IsActive()) {
        damageSummed = 0;
        text->SetEnabled(true);
        tweenDmgEffect.Start();
    }
    // The sum is kept unrounded: hits of 12.4 and 3.4 read -12 and then -16, not -15. The suffix
    // is that of the latest hit.
    damageSummed += damage;
    text->SetText(fmt::format("-{}{}", RoundToInt(damageSummed), SuffixOf(kind)));
}

void DamageText::Rise(float progress) {
    text->SetAlpha(curve_alpha.Evaluate(progress));
    Owner().SetAnchoredPosition({Owner().AnchoredPosition().x, startY + RISE * Easing::OutQuad(progress)});
}

} // namespace game
