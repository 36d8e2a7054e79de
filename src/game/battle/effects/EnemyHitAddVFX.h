#pragma once

#include "game/core/values/FightTypes.h"
#include "game/ui/effects/SceneEffect.h"

namespace game {

class SparksPE;

// What a hit knocks off an enemy: shards in its own colours, more widely the harder the hit, and sparks
// and nuts from a part that suffers.
class EnemyHitAddVFX : public SceneEffect<EnemyHitAddVFX> {
public:
    void Bind(Fields& fields) override;

    // `mode` is the worst that the hit did to a part.
    void Play(Vec3 position, float damage, const Gradient& damageColors, HitMode mode);

private:
    void PlayShards(Vec3 position, float strength, const Gradient& colors);

    Ref<SparksPE> sparks;
    Ref<ParticleSystem> peNuts;
    Vec2 startSizeFrom{0.02f, 0.1f}; // The range of a shard's size for the lightest hit,
    Vec2 startSizeTo{0.02f, 0.1f};   // and for the hardest.

    float lastTimePlayed = 0;
};

} // namespace game
