/*
 * One tween serves both ways, and showing tells Step whether to spin the reticle in or to fade it
 * out. The flag active stays true through the fade until onComplete calls Disable, so Hide has an
 * effect only between Show and that end.
 */
#include "game/battle/hud/Scope.h"

#include "engine/ui/Image.h"
#include "game/battle/hud/HitCross.h"
#include "game/battle/hud/RoundsCounter.h"

namespace game {
namespace {

constexpr float SPIN_IN_ANGLE = -180;

} // namespace

void Scope::Bind(Fields& fields) {
    fields.Required("spinner", spinner);
    fields.Required("reticles", reticles);
    fields.Required("rounds", rounds);
    fields.Required("hitCross", hitCross);
}

void Scope::OnCreate() {
    inst = this;
    tweenShow.onComplete = [this] {
        if (!showing) {
            Disable();
        }
    };
    Disable();
}

void Scope::Show(ScopeMode mode) {
    scopeMode = mode;
    active = showing = true;
    HideReticles();
    Reticle(mode).Owner().SetActive(true);
    // An earlier fade may have left this reticle at alpha 0.
    Reticle(mode).SetAlpha(1);
    tweenShow.Start();
}

void Scope::Hide(float time) {
    if (active) {
        showing = false;
        tweenShow.SetTime(time);
        tweenShow.Start();
    }
}

void Scope::Disable() {
    active = false;
    HideReticles();
    // The counter goes dark as well; SetBullets with a count of 0 or more turns it on again.
    rounds->Owner().SetActive(false);
}

void Scope::SetBullets(int bullets, bool animateRotator) {
    if (bullets >= 0) {
        rounds->Show(bullets, animateRotator);
    }
}

void Scope::SetSwordRotation(Vec3 rotation) {
    Reticle(ScopeMode::SWORD).Owner().SetLocalAngles(rotation);
}

void Scope::ShowHitCross(HitCrossMode mode) {
    hitCross->Flash(mode);
}

void Scope::HideReticles() {
    for (const Image* reticle : reticles) {
        reticle->Owner().SetActive(false);
    }
}

void Scope::Step(float progress) {
    if (showing) {
        // At progress 0.5 the spinner stands at -90 degrees and half its size.
        spinner->SetLocalAngles({0, 0, SPIN_IN_ANGLE * (1 - progress)});
        spinner->SetLocalScale(progress);
    } else {
        Reticle(scopeMode).SetAlpha(1 - progress);
    }
}

} // namespace game
