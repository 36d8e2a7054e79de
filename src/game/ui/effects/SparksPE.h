/*
 * Moves the effect to a point and plays one of two bursts, both of which content must supply.
 */
#pragma once

#include "game/ui/effects/SceneEffect.h"

namespace game {

// The shower of sparks from a damaged part.
class SparksPE : public SceneEffect<SparksPE> {
public:
    void Bind(Fields& fields) override {
        fields.Required("sparksBurstSmall", sparksBurstSmall);
        fields.Required("sparksBurstBig", sparksBurstBig);
    }

    void PLayOneBurst(Vec3 position, bool big) {
        // PlayAt would start the node's own system, whereas here `big` picks it.
        Owner().SetPosition(position);
        (big ? sparksBurstBig : sparksBurstSmall)->Play();
    }

private:
    Ref<ParticleSystem> sparksBurstSmall;
    Ref<ParticleSystem> sparksBurstBig;
};

} // namespace game
