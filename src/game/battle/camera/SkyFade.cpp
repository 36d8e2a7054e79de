/*
 * Holds one pending change of air, which its owner advances with Step. Fog is blended, but a sky
 * can only be exchanged, so SwapSky does that at a moment of the owner's choosing while the cover
 * follows its alpha curve. Each new change first drops the old one and sets out from the air as it
 * is.
 */
#include "game/battle/camera/SkyFade.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void SkyFade::Bind(Fields& fields) {
    fields.Required("cover", cover);
    fields.Required("alphaCurve", alphaCurve);
}

void SkyFade::ChangeTo(const Atmosphere& target) {
    Stop();
    if (target.sky != Atmosphere::Current().sky) {
        change = {Atmosphere::Current(), target};
        changesSky = true;
        cover->Owner().SetActive(true);
        // Gives the cover the curve's first alpha at once, instead of the one the last fade left
        // on it.
        Step(0);
    }
}

void SkyFade::ChangeFogDensityTo(float density) {
    Stop();
    // Both ends start as the present air, so only the density moves and the cover stays off.
    change = {Atmosphere::Current(), Atmosphere::Current()};
    change->to.fogDensity = density;
}

void SkyFade::Stop() {
    change.reset();
    changesSky = false;
    cover->Owner().SetActive(false);
}

void SkyFade::Step(float progress) {
    if (change) {
        Atmosphere& air = Atmosphere::Current();
        air.fogColor = Lerp(change->from.fogColor, change->to.fogColor, progress);
        air.fogDensity = Lerp(change->from.fogDensity, change->to.fogDensity, progress);
    }
    if (changesSky) {
        cover->SetColor(cover->GetColor().WithAlpha(alphaCurve.Evaluate(progress)));
    }
}

void SkyFade::SwapSky() const {
    // `changesSky` is set only together with `change`, so there is a target to read here.
    if (changesSky) {
        Atmosphere::Current().sky = change->to.sky;
    }
}

} // namespace game
