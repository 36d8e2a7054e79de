#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// The press and release that punches, shots and the block all go through: an action is prepared for a
// least time, and released once that has passed and its button is up.
class ActionCycle {
public:
    // Called with true to cancel the action, with false to perform it.
    using Release = std::function<void(bool)>;

    ActionCycle();

    void Prepare(float prepareTime, Release release, bool isAttack);
    void RequestRelease();

    // A release that is not allowed yet is allowed `time` from now, be that sooner or later.
    void UpdatePrepareTime(float time);

    // Both end the preparation; only Cancel tells the action.
    void Break();
    void Cancel();

    void Reset();

    bool IsPreparing() const { return preparing; }
    bool IsAttackPreparing() const { return preparing && isAttack; }
    bool IsAttackPerforming() const { return performing && isAttack; }

    // Each release asks for this a second after it. The first to come ends the performance, even when a
    // later release is still under way: enemies count from there.
    void EndPerforming() { performing = false; }

    // In real seconds, which slow motion does not stretch.
    float TimeSincePress() const { return static_cast<float>(Time::Real() - pressTime); }

    // After each action that was performed; it sees to EndPerforming.
    Action onReleased;

private:
    void OnPrepared();
    void Perform();

    Release release;
    double pressTime = 0;
    bool isAttack = false;
    bool preparing = false;
    bool releaseRequested = false;
    bool releaseAllowed = false;
    bool performing = false;
    TweenValue tweenPrepare{1};
};

} // namespace game
