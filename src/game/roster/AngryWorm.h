#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

class Shaker;

// The worm that rises out of a nest of earth and bushes. It burrows into the nest in place of a block, and
// the nest follows it over the ground, turning as it goes and throwing up dirt.
class AngryWorm : public RosterEnemy {
public:
    void Bind(Fields& fields) override;
    void Init() override;
    void Prepare(const FightSetup& setup) override;
    void Arrive() override;
    void Disable() override;
    bool StartBlocking() override;

private:
    void Update() override;

    void ShakeBushes(float seconds);
    Routine DigOutLater();

    Ref<Node> nestTransform;
    Ref<Shaker> nestBushShaker;
    Ref<ParticleSystem> dirtParticles;
    std::vector<AudioClip> dirtClips; // While the nest is dragged.
    Cue digOut;                       // When it comes up again after a burrow.
    float burrowTime = 1.3f;

    bool activeOnScene = false;
    float lastTimeShakedOnMove = 0;
};

} // namespace game
