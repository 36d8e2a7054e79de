/*
 * Drives the shell's material with one tween and the flying parts with another. Show, Hide, Flash
 * and Present all go through Fade, which changes only the alpha, and a newer fade replaces the
 * callbacks of an older one. UpdateColor does the reverse and keeps the alpha, so the two can run
 * at once. The material itself holds the current colour, and both read it back from there.
 */
#include "game/player/shields/ShieldBubble.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/effects/EnergyShieldPart.h"

namespace game {
namespace {

constexpr float PRESENT_TIME = 1.25f;

} // namespace

void ShieldBubble::Bind(Fields& fields) {
    fields.Required("shell", shell);
    fields.Required("partsParent", partsParent);
    fields.Required("particleSystem", particleSystem);
    fields.Required("energyGradient", energyGradient);
    fields.Required("curveOnHit", curveOnHit);
    fields.Required("curveOnSelect", curveOnSelect);
    fields.Optional("prepareColor", prepareColor);
    fields.Optional("alphaShown", alphaShown);
    fields.Optional("timeShow", timeShow);
    fields.Optional("timeFlash", timeFlash);
}

void ShieldBubble::Show() {
    shell->SetEnabled(true);
    Fade(0, alphaShown, timeShow, {}, true);
    particleSystem->Play();
}

void ShieldBubble::Hide() {
    // Starts from the current alpha, so a bubble hidden in the middle of a fade does not jump.
    Fade(GetColor().a, 0, timeShow, {}, false);
    particleSystem->StopAndClear();
}

void ShieldBubble::Flash() {
    // With the default alphaShown of 0.5, a share of 0.5 gives an alpha of 0.75.
    Fade(alphaShown, 1, timeFlash, curveOnHit, true);
}

void ShieldBubble::Present() {
    shell->SetEnabled(true);
    SetColor(prepareColor);
    Fade(0, 1, PRESENT_TIME, curveOnSelect, false);
}

void ShieldBubble::SwitchOff() {
    shell->SetEnabled(false);
    tweenAlpha.Break();
    particleSystem->StopAndClear();
}

void ShieldBubble::Shatter() {
    SwitchOff();
    partsParent->SetActive(true);
    const std::vector<EnergyShieldPart*> parts = partsParent->GetAllInChildren<EnergyShieldPart>();
    for (EnergyShieldPart* part : parts) {
        part->Toss();
    }
    // Both callbacks keep their own copy of the list, because the local one is gone while the
    // tween still runs.
    tweenParts.onUpdate = [parts](float size) {
        for (EnergyShieldPart* part : parts) {
            part->SetScale(size);
        }
    };
    tweenParts.onComplete = [this, parts] {
        for (EnergyShieldPart* part : parts) {
            part->Disable();
        }
        partsParent->SetActive(false);
    };
    tweenParts.Start();
}

void ShieldBubble::UpdateColor(float energyShare) {
    SetColor(energyGradient.Evaluate(energyShare).WithAlpha(GetColor().a));
}

void ShieldBubble::SlideTexture(float distance) {
    // Wraps at 1, so 0.98 plus 0.05 becomes 0.03 and the offset does not grow without end.
    textureOffset = Repeat(textureOffset + distance, 1);
    shell->GetMaterial()->SetTextureOffset(Material::MAIN_TEXTURE, {textureOffset, 0});
}

void ShieldBubble::Fade(float from, float to, float time, Easing easing, bool staysOn) {
    tweenAlpha.onUpdate = [this, from, to](float share) {
        SetColor(GetColor().WithAlpha(Lerp(from, to, share)));
    };
    // A fade never switches the shell on: with staysOn, a shell switched off meanwhile stays off.
    tweenAlpha.onComplete = [this, staysOn] { shell->SetEnabled(staysOn && shell->IsEnabled()); };
    tweenAlpha.Play(Tween::Direction::FORWARD, time, std::move(easing));
}

void ShieldBubble::SetColor(Color color) {
    shell->GetMaterial()->SetColor(color);
}

Color ShieldBubble::GetColor() const {
    return shell->GetMaterial()->GetColor();
}

} // namespace game
