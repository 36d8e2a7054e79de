/*
 * Moves a shared text under a target, bursts particles there and lets the text float up and fade
 * by a tween, which hides it at the end. There is one text and one tween, so a new firing takes
 * over from one still under way.
 */
#include "game/inventory/effects/Plus1effect.h"

#include "engine/ui/Text.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float VOLUME = 1.5f;

} // namespace

void Plus1effect::Bind(Fields& fields) {
    RovingEffect::Bind(fields);
    fields.Required("txt", txt);
    fields.Required("sound", sound);
    fields.Optional("startY", startY);
    fields.Optional("deltaY", deltaY);
}

void Plus1effect::OnCreate() {
    RovingEffect::OnCreate();
    inst = this;
    txt->Owner().SetActive(false);
    tweenTxtEffect.onComplete = [this] { txt->Owner().SetActive(false); };
}

void Plus1effect::Fire_Plus1(Node& target) {
    // Passes the bound scale in place of the 21 that Style would give, and keeps its other
    // defaults.
    Fire_Custom(target, "+1", {.scale = scale});
}

void Plus1effect::Fire_Custom(Node& target, const std::string& text, const Style& style) {
    BurstAt(target, style.offset, style.scale);
    txt->SetText(text);
    txt->SetColor(style.color);
    txt->Owner().SetActive(true);
    tweenTxtEffect.SetTime(style.time);
    tweenTxtEffect.Start();
    if (style.withSound) {
        SoundPlayer::inst()->PlaySoundFX(sound, VOLUME, 0, 1);
    }
}

void Plus1effect::Float(float progress) {
    Node& node = txt->Owner();
    txt->SetAlpha(curve_alpha.Evaluate(progress));
    // With the default fields the text climbs from -1.7 to 2.3, quickly at first and then slower,
    // and keeps its x.
    node.SetAnchoredPosition({node.AnchoredPosition().x, startY + deltaY * Easing::OutQuad(progress)});
}

} // namespace game
