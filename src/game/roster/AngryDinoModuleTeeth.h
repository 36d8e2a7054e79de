#pragma once

#include "engine/audio/AudioClip.h"
#include "game/enemy/modules/EnemyModule.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The dinosaur's teeth, which splinter one by one as the part loses health. The last one always stays.
class AngryDinoModuleTeeth : public EnemyModule {
public:
    void Bind(Fields& fields) override;

    void Prepare(float enemyHealthTotal, bool isWeaken, bool isCoreBoosted) override;
    void Disable() override;
    HitMode HitHighlighted(float damage) override;

private:
    float CoreBoostedShare(float share) const override;
    void Crumble(bool silent) override;
    void TossAway(bool silent) override;
    void PlayDamagedSound() override;
    void SetEmissionColor(Color color) override;
    Vec3 GetCoreSpawnPos() override;

    void ShowTeeth(bool shown);

    std::vector<Ref<MeshRenderer>> teethParts; // Lost from the last but one to the first.
    Ref<ParticleSystem> peTeethUpper;
    Ref<ParticleSystem> peTeethLower;
    AudioClip breakSound;
};

} // namespace game
