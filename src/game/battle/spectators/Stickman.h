#pragma once

#include <array>

#include "game/battle/spectators/StickmanHat.h"

namespace engine {
class Animator;
}

namespace game {

class Background;

// One spectator. It passes the time until the fight starts, runs for cover, and comes back to dance when the
// player has won. Its clips move it; the code only turns it. Its parent must stand at the world's origin.
class Stickman : public Component {
public:
    enum class StickmanIdleAnimationType { IDLE, CONVERSATING, PHONE, WALKING_CIRCLE };
    enum class StickmanState { DEACTIVE, IDLE, RUNAWAY, HIDING, RETURNING, CELEBRATING };
    enum class RunawayDirection { ANY, FIRST, SECOND };

    // Every figure has this many hiding points, of which the location picks one.
    static constexpr int PLACEMENT_ROWS = 3;

    void Bind(Fields& fields) override;

    void Init();
    void Prepare(const Background& background);
    void Runaway();
    void Celebrate();
    void Disable();
    // Fires the animator's trigger of that index.
    void Animate(int condition);

    StickmanState GetState() const { return state; }

private:
    void Update() override;

    Routine PassTheTime();
    Routine RunAfterDelay();
    void PutOnHat(bool isAlienPlace);
    void LookInterpolate(Vec3 lookTo);
    bool IsWithin(float distance, Vec3 point) const;

    std::array<Vec3, PLACEMENT_ROWS> posesHidden{};
    StickmanIdleAnimationType idleAnimationType = StickmanIdleAnimationType::IDLE;
    float runawayDelay = 0;
    RunawayDirection runawayDirection = RunawayDirection::ANY;
    Ref<Node> headTransform;
    bool wearHelmet = false;

    Ref<Animator> animator;
    Ref<StickmanHat> safetyHelmet;
    Ref<StickmanHat> spaceHelmet;
    TransformValues home;
    Vec3 posHidden{0};
    StickmanState state = StickmanState::DEACTIVE;
};

} // namespace game
