/*
 * Answers hits on the boss's weak point with sound, blinking, particles and the hit cross, and
 * shatters the part at the end. BelongTo must come before OutlineHealth, which reads the boss
 * without a null test.
 */
#include "game/roster/boss/MechaBoss_WeakPoint.h"

#include "engine/effects/ParticleSystem.h"
#include "game/battle/hud/Scope.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/Enemy.h"

namespace game {
namespace {

constexpr float LEAST_SHARE_THAT_CRACKS = 0.5f;
constexpr int ANY_GLASS = -1;

} // namespace

void MechaBoss_WeakPoint::Bind(Fields& fields) {
    EnemyModule::Bind(fields);
    fields.Required("blinkPE", blinkPE);
    fields.Required("damagePE", damagePE);
    fields.Required("destroyPE", destroyPE);
}

void MechaBoss_WeakPoint::BelongTo(const Enemy& owner) {
    boss = &owner;
}

HitMode MechaBoss_WeakPoint::HitHighlighted(float /*damage*/) {
    if (!highlighted) {
        return HitMode::MISSED;
    }
    UpdateOutlineColor();
    PlayDamagedSound();
    BlinkColor(false);
    damagePE->Play();
    // Half is enough: a damagePercent of 0.5 cracks the glass, though DamageShare then passes on
    // just InQuad(0.5) = 0.25 of the hit.
    if (damagePercent() >= LEAST_SHARE_THAT_CRACKS) {
        SoundPlayer::inst()->PlayGlassBreak(ANY_GLASS, 0.8f);
    }
    Scope::inst->ShowHitCross(HitCrossMode::PART_HIT);
    return HitMode::DAMAGED;
}

float MechaBoss_WeakPoint::OutlineHealth() const {
    return boss->getHealthPercent();
}

void MechaBoss_WeakPoint::CheckBreak() {
    // Health serves here as the mark of an unbroken part: the first call sets it to 0, so a second
    // one does not toss and shatter the part again.
    if (health <= 0) {
        return;
    }
    health = 0;
    TossAway(true);
    blinkPE->Stop();
    destroyPE->Play();
    SoundPlayer::inst()->PlayGlassBreak(0, 1.6f);
}

} // namespace game
