/*
 * Drives a shell and its shards with two tweens: `tweenAlpha` moves the material's alpha for
 * showing, hiding and flashing, and `tweenParts` scales the shards after a break. Colour and alpha
 * share one material, so each setter preserves the other's part. Init must run before the rest, as
 * it fetches the material and the shards; it leaves the object inactive until Enable.
 */
#include "game/enemy/opponent/PlayerEnemyShield.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/ui/effects/EnergyShieldPart.h"

namespace game {

void PlayerEnemyShield::Bind(Fields& fields) {
    fields.Required("shell", shell);
    fields.Required("energyGradient", energyGradient);
    fields.Required("curveOnHit", curveOnHit);
    fields.Optional("timeShow", timeShow);
    fields.Optional("timeFlash", timeFlash);
    fields.Optional("slideTexture", slideTexture);
}

void PlayerEnemyShield::Init() {
    material = &Owner().Require<Material>();
    tweenAlpha.onComplete = [this] {
        // The shell stays enabled through a fade-out and goes off at its end; `showing` keeps a
        // finished fade-in or flash from hiding it.
        if (!showing) {
            shell->SetEnabled(false);
        }
    };
    partsParent = &Owner().Child(0);
    // Inactive shards must be found too, because their parent is switched off between breaks.
    parts = partsParent->GetAllInChildren<EnergyShieldPart>(Search::INCLUDE_INACTIVE);
    tweenParts.onStart = [this] {
        partsParent->SetActive(true);
        for (EnergyShieldPart* part : parts) {
            part->Toss();
        }
    };
    tweenParts.onUpdate = [this](float size) {
        for (EnergyShieldPart* part : parts) {
            part->SetScale(size);
        }
    };
    tweenParts.onComplete = [this] {
        for (EnergyShieldPart* part : parts) {
            part->Disable();
        }
        partsParent->SetActive(false);
    };
    Disable();
}

void PlayerEnemyShield::Enable() {
    Owner().SetActive(true);
    partsParent->SetActive(false);
}

void PlayerEnemyShield::Disable() {
    Owner().SetActive(false);
    shell->SetEnabled(false);
    tweenAlpha.Break();
    showing = false;
}

bool PlayerEnemyShield::IsShown() const {
    return shell->IsEnabled();
}

void PlayerEnemyShield::Show() {
    showing = true;
    shell->SetEnabled(true);
    // Fade begins at the current alpha, so a leftover value would cut the fade-in short.
    SetAlpha(0);
    Fade(alphaShown, timeShow, {});
}

void PlayerEnemyShield::Hide() {
    showing = false;
    Fade(0, timeShow, {});
}

void PlayerEnemyShield::OnBlocked() {
    showing = true;
    shell->SetEnabled(true);
    // Where `curveOnHit` gives 0 the alpha is 0.5, and where it gives 1 the alpha is 1.
    alphaFrom = alphaShown;
    alphaDiff = 1 - alphaShown;
    tweenAlpha.SetTime(timeFlash);
    tweenAlpha.easing = curveOnHit;
    tweenAlpha.Start();
}

// From wherever the alpha stands now, so that a fade after a flash does not jump.
void PlayerEnemyShield::Fade(float to, float time, Easing easing) {
    alphaFrom = material->GetColor().a;
    // Hiding at alpha 0.2 stores a difference of -0.2, ending at 0.
    alphaDiff = to - alphaFrom;
    tweenAlpha.SetTime(time);
    tweenAlpha.easing = std::move(easing);
    tweenAlpha.Start();
}

void PlayerEnemyShield::UpdateColor(float percent) {
    // `tweenAlpha` owns the alpha; taking the gradient's would disturb a running fade.
    const float alpha = material->GetColor().a;
    material->SetColor(energyGradient.Evaluate(percent).WithAlpha(alpha));
}

void PlayerEnemyShield::SetAlpha(float alpha) {
    material->SetColor(material->GetColor().WithAlpha(alpha));
}

void PlayerEnemyShield::Break() {
    shell->SetEnabled(false);
    tweenParts.Start();
    SoundPlayer::inst()->PlayEnergyShieldBroken(true);
}

void PlayerEnemyShield::Update() {
    if (!slideTexture) {
        return;
    }
    // Advances while the shell is hidden too, but reaches the material only when it is enabled.
    offsetVal.x += textureSlideOffsetSpeed * Time::Delta();
    if (shell->IsEnabled()) {
        material->SetTextureOffset(Material::MAIN_TEXTURE, offsetVal);
    }
}

} // namespace game
