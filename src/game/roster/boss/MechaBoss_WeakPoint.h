#pragma once

#include "game/enemy/modules/EnemyModule.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Enemy;

// The part through which hits reach the boss in full. It loses no health of its own: its outline shows the
// boss's, and it shatters at the knock-out.
class MechaBoss_WeakPoint : public EnemyModule {
public:
    void Bind(Fields& fields) override;
    void BelongTo(const Enemy& owner);

    HitMode HitHighlighted(float damage) override;
    // The share of a hit that it passes on to the boss as it is highlighted now: little of a near miss.
    float DamageShare() const { return highlighted ? Easing::InQuad(damagePercent()) : 0; }
    void CheckBreak();

private:
    float OutlineHealth() const override;

    Ref<ParticleSystem> blinkPE; // Says where to aim until it breaks.
    Ref<ParticleSystem> damagePE;
    Ref<ParticleSystem> destroyPE; // Beside the part, which is hidden as it plays.
    Ref<const Enemy> boss;
};

} // namespace game
