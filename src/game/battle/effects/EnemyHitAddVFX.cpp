/*
 * Plays up to three effects for one hit: shards from its own particle system, sparks, and nuts for
 * a destroyed part. The limit on lastTimePlayed holds back the shards alone, so quick hits on
 * parts still give sparks and nuts.
 */
#include "game/battle/effects/EnemyHitAddVFX.h"

#include "game/core/tween/Tween.h"
#include "game/ui/effects/SparksPE.h"

namespace game {
namespace {

constexpr float LIGHT_DAMAGE = 0.1f;
constexpr float HEAVY_DAMAGE = 0.5f;
constexpr float LIGHT_SCALE = 0.85f;
constexpr float HEAVY_SCALE = 1.25f;
constexpr float SHARDS_MIN_DELAY = 0.3f;

} // namespace

void EnemyHitAddVFX::Bind(Fields& fields) {
    fields.Required("sparks", sparks);
    fields.Required("peNuts", peNuts);
    fields.Optional("startSizeFrom", startSizeFrom);
    fields.Optional("startSizeTo", startSizeTo);
}

void EnemyHitAddVFX::Play(Vec3 position, float damage, const Gradient& damageColors, HitMode mode) {
    if (Tween::AllowLimitedAction(lastTimePlayed, SHARDS_MIN_DELAY)) {
        // A damaged part gets full strength whatever the damage. Otherwise damage of 0.3 lies
        // halfway between 0.1 and 0.5, so strength is 0.5, which PlayShards turns into a scale of
        // 1.05 and a start speed of 0.5.
        const float strength = mode == HitMode::DAMAGED ? 1 : InverseLerp(LIGHT_DAMAGE, HEAVY_DAMAGE, damage);
        PlayShards(position, strength, damageColors);
    }
    if (mode == HitMode::DAMAGED || mode == HitMode::DESTROYED) {
        sparks->PLayOneBurst(position, mode == HitMode::DESTROYED);
    }
    if (mode == HitMode::DESTROYED) {
        peNuts->Owner().SetPosition(position);
        peNuts->Play();
    }
}

void EnemyHitAddVFX::PlayShards(Vec3 position, float strength, const Gradient& colors) {
    const Vec2 size = Lerp(startSizeFrom, startSizeTo, strength);
    Owner().SetLocalScale(Lerp(LIGHT_SCALE, HEAVY_SCALE, strength));
    Particles().SetStartColor({colors.Evaluate(0), colors.Evaluate(1)});
    Particles().SetStartSize({size.x, size.y});
    Particles().SetStartSpeed(1 - strength);
    PlayAt(position);
}

} // namespace game
