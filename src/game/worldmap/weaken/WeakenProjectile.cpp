/*
 * Flies a rocket from another node to its owner's origin by a tween run backward, then plays the
 * explosion and reports the hit. Deact breaks the flight off and clears the effect.
 */
#include "game/worldmap/weaken/WeakenProjectile.h"

#include "engine/effects/ParticleSystem.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {

void WeakenProjectile::Bind(Fields& fields) {
    fields.Required("rocket", rocket);
    fields.Required("pe_explosionFX", pe_explosionFX);
}

void WeakenProjectile::Launch(const Node& from, float time, Action onHit) {
    const Vec2 start = Owner().ToLocal(from.Position());
    // With +y leading, this angle points the rocket along -start: from start (100, 0) it gives 90
    // degrees, which turns +y to face -x.
    rocket->SetLocalAngles({0, 0, std::atan2(start.x, -start.y) * RAD_TO_DEG});
    tween.onUpdate = [this, start](float v) { rocket->SetAnchoredPosition(start * v); };
    tween.onComplete = [this, onHit = std::move(onHit)] {
        rocket->SetActive(false);
        pe_explosionFX->Play();
        PlanetsMenu::inst->PlayWeakenHit();
        onHit();
    };
    rocket->SetActive(true);
    SoundPlayer::inst()->PlayRocketLaunch(true);
    tween.Play(Tween::Direction::BACKWARD, time, Easing::InOutQuad);
}

void WeakenProjectile::Deact() {
    tween.Break();
    rocket->SetActive(false);
    pe_explosionFX->StopAndClear();
}

} // namespace game
