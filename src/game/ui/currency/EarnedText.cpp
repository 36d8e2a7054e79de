/*
 * Fades a caption and score in and out through a sliding panel, whose value from 0 to 1 reaches
 * every graphic by way of Fade.
 */
#include "game/ui/currency/EarnedText.h"

#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr float FADE_TIME = 0.5f;

} // namespace

void EarnedText::Bind(Fields& fields) {
    fields.Required("tmp", tmp);
    fields.Required("caption", caption);
}

void EarnedText::OnCreate() {
    inst = this;
    parts = FadeGroup(Owner());
    panel.Deact();
}

void EarnedText::Show(int score) {
    tmp->SetText(caption + std::to_string(score));
    fullOpacity = 1;
    panel.Show(FADE_TIME, Easing::InOutQuad);
}

void EarnedText::Hide() {
    if (panel.IsOnOrShowing()) {
        // Interrupted at 0.5, the fade-out scales from 0.5, so a shown value of 1 causes no jump
        // to full.
        fullOpacity = opacity;
        panel.Hide(FADE_TIME, Easing::InOutQuad);
    }
}

void EarnedText::Fade(float shown) {
    opacity = fullOpacity * shown;
    parts.SetOpacity(opacity);
}

} // namespace game
