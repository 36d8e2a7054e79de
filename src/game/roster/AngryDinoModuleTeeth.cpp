/*
 * Shows the health of one body part through a set of separate meshes. Prepare brings them all back
 * in a new random order, Crumble hides the ones that the current health no longer covers, and
 * TossAway retires the part while leaving the rest in view.
 */
#include "game/roster/AngryDinoModuleTeeth.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Shuffle.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {
namespace {

constexpr float BREAK_VOLUME = 1.5f;
constexpr float MOST_BOOSTED_SHARE = 0.8f;

} // namespace

void AngryDinoModuleTeeth::Bind(Fields& fields) {
    EnemyModule::Bind(fields);
    fields.Required("teethParts", teethParts);
    fields.Required("peTeethUpper", peTeethUpper);
    fields.Required("peTeethLower", peTeethLower);
    fields.Required("breakSound", breakSound);
    ignoredBySpashDamage = true;
}

void AngryDinoModuleTeeth::Prepare(float enemyHealthTotal, bool isWeaken, bool isCoreBoosted) {
    // Has to come before the base Prepare: run after it, this would bring back the teeth a
    // weakened part has just lost.
    ShowTeeth(true);
    // Shuffled first, so that the teeth a weakened dinosaur has lost already are never the one that stays.
    Shuffle(teethParts);
    EnemyModule::Prepare(enemyHealthTotal, isWeaken, isCoreBoosted);
}

void AngryDinoModuleTeeth::Disable() {
    EnemyModule::Disable();
    ShowTeeth(false);
}

HitMode AngryDinoModuleTeeth::HitHighlighted(float damage) {
    return AsSmallPart(EnemyModule::HitHighlighted(damage));
}

float AngryDinoModuleTeeth::CoreBoostedShare(float share) const {
    // Doubles a small share up to a cap: 0.3 becomes 0.6 and 0.5 becomes 0.8, while 0.9 is past
    // the cap already and stays as it is.
    return share < MOST_BOOSTED_SHARE ? std::min(share * 2, MOST_BOOSTED_SHARE) : share;
}

void AngryDinoModuleTeeth::Crumble(bool silent) {
    const int count = static_cast<int>(teethParts.size());
    // With 8 teeth at half health this gives 0.5 * 8 - 1 = 3, so teeth 3 to 6 are hidden and four
    // remain: 0, 1, 2 and 7. At zero health the max keeps the index from becoming -1.
    const int firstLost = std::max(CeilToInt(health / maxHealth * static_cast<float>(count) - 1), 0);
    bool anyFell = false;
    for (int i = firstLost; i < count - 1; ++i) {
        // Read before the tooth is hidden. Those lost to earlier hits are inactive already, so the
        // particles play only when this call hides a new one.
        anyFell |= teethParts[i]->Owner().IsActiveSelf();
        teethParts[i]->Owner().SetActive(false);
    }
    if (anyFell && !silent) {
        peTeethUpper->Play();
        peTeethLower->Play();
    }
}

void AngryDinoModuleTeeth::TossAway(bool silent) {
    // Nothing is hidden or thrown here. The part stays in view, so its highlight and its triggers
    // have to be switched off instead.
    tossed = true;
    UnHighlight();
    EnableTriggers(false);
    if (!silent) {
        SoundPlayer::inst()->PlaySoundFX(breakSound, BREAK_VOLUME, 0, 1);
    }
}

void AngryDinoModuleTeeth::PlayDamagedSound() {
    SoundPlayer::inst()->PlaySoundFX(breakSound, BREAK_VOLUME, 2, 1.1f);
}

void AngryDinoModuleTeeth::SetEmissionColor(Color color) {
    for (const Ref<MeshRenderer>& tooth : teethParts) {
        tooth->SetColor(Material::EMISSION_COLOR, color);
    }
}

Vec3 AngryDinoModuleTeeth::GetCoreSpawnPos() {
    return peTeethUpper->Owner().Position();
}

void AngryDinoModuleTeeth::ShowTeeth(bool shown) {
    for (const Ref<MeshRenderer>& tooth : teethParts) {
        tooth->Owner().SetActive(shown);
    }
}

} // namespace game
