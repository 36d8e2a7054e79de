/*
 * Caps how strongly a hit on this part counts and plays the part's own cues where the base part
 * would make its sounds.
 */
#include "game/roster/EyeballModule.h"

namespace game {

void EyeballModule::Bind(Fields& fields) {
    EnemyModule::Bind(fields);
    fields.Optional("hitCue", hitCue);
    fields.Required("lossCue", lossCue);
}

HitMode EyeballModule::HitHighlighted(float damage) {
    return AsSmallPart(EnemyModule::HitHighlighted(damage));
}

void EyeballModule::TossAway(bool silent) {
    // Passes true whatever the caller asked, so the loss is heard through lossCue and not twice.
    EnemyModule::TossAway(true);
    if (!silent) {
        lossCue.Play();
    }
}

void EyeballModule::PlayDamagedSound() {
    // Without a hitCue a survived hit makes no sound here.
    if (hitCue) {
        hitCue->Play();
    }
}

} // namespace game
