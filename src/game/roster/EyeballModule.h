#pragma once

#include "game/enemy/modules/EnemyModule.h"
#include "game/roster/common/Cue.h"

namespace game {

// A soft part of the eyeball: one of its eyes, or the mask of its altered self. A hit only bruises it or
// bursts it, and what is torn off rolls away along the ground rather than flying up.
class EyeballModule : public EnemyModule {
public:
    void Bind(Fields& fields) override;

    HitMode HitHighlighted(float damage) override;
    void TossAway(bool silent) override;

private:
    void PlayDamagedSound() override;
    float TossLift() const override { return 0; }

    std::optional<Cue> hitCue; // Of a hit that it survives.
    Cue lossCue;
};

} // namespace game
