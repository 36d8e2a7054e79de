/*
 * Performs an action once its wind-up has run out and its release has been requested, in whichever
 * order the two come. OnPrepared and RequestRelease each set their own flag and check the other's,
 * so the later one calls Perform. Break, Cancel and Reset drop the wait instead.
 */
#include "game/player/actions/ActionCycle.h"

namespace game {
namespace {

// The release may come this much before the wind-up has played out, so that the two blend.
constexpr float RELEASE_LEAD = 0.05f;

} // namespace

ActionCycle::ActionCycle() {
    tweenPrepare.onComplete = [this] { OnPrepared(); };
}

void ActionCycle::Prepare(float prepareTime, Release newRelease, bool attack) {
    release = std::move(newRelease);
    isAttack = attack;
    pressTime = Time::Real();
    preparing = true;
    releaseRequested = releaseAllowed = false;
    // This does nothing unless preparing is set, so it comes last. A prepareTime of 0.75 allows
    // the release after 0.70 s; other callers of UpdatePrepareTime get their time unshortened.
    UpdatePrepareTime(prepareTime - RELEASE_LEAD);
}

void ActionCycle::RequestRelease() {
    if (preparing) {
        releaseRequested = true;
        if (releaseAllowed) {
            Perform();
        }
    }
}

void ActionCycle::UpdatePrepareTime(float time) {
    if (preparing) {
        tweenPrepare.SetTime(time);
        tweenPrepare.Start();
    }
}

void ActionCycle::Break() {
    preparing = releaseRequested = releaseAllowed = false;
    tweenPrepare.Break();
}

void ActionCycle::Cancel() {
    Break();
    Call(release, true);
}

void ActionCycle::Reset() {
    Break();
    performing = false;
}

void ActionCycle::OnPrepared() {
    if (preparing) {
        releaseAllowed = true;
        if (releaseRequested) {
            Perform();
        }
    }
}

void ActionCycle::Perform() {
    preparing = releaseRequested = false;
    // Set before the callbacks, so that they already find the action performing.
    performing = true;
    Call(release, false);
    Call(onReleased);
}

} // namespace game
