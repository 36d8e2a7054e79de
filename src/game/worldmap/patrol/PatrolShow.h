#pragma once

#include "game/Prelude.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

// The little scene in the patrol's panel, in which the robot shoots one monster after another.
class PatrolShow : public Component {
public:
    void Bind(Fields& fields) override;

    // It ends when the node is switched off.
    void Play() { StartRoutine(Rounds()); }

private:
    Routine Rounds();

    Ref<Animator> animator;
    Ref<ParticleSystem> pe_shot;
    Ref<ParticleSystem> pe_monster;
    float startDelayTime = 0;
    float animTotalTime = 1;
    float shootTimePecent = 0.5f;
};

} // namespace game
