/*
 * Two routines work on the same marks, and starting either one stops the other first, so they
 * never switch marks against each other.
 */
#include "game/battle/hud/WindUpMarks.h"

namespace game {
namespace {

constexpr float DRAIN_GAP = 0.02f;

} // namespace

void WindUpMarks::Fill(float time) {
    // A time of 1 s over five marks gives a gap of 0.2 s.
    lastTimeGap = time / marks.size();
    Clear();
    StartRoutine(LightUp());
}

void WindUpMarks::Drain() {
    StopAllRoutines();
    StartRoutine(PutOut());
}

void WindUpMarks::Clear() {
    StopAllRoutines();
    for (Node* mark : marks) {
        mark->SetActive(false);
    }
}

Routine WindUpMarks::LightUp() {
    for (Node* mark : marks) {
        mark->SetActive(true);
        co_await Seconds(lastTimeGap);
    }
}

Routine WindUpMarks::PutOut() {
    const Wait first = lastTimeGap > DRAIN_GAP ? NextFrame() : Seconds(DRAIN_GAP);
    co_await first;
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        // Marks still dark cost no wait, so an interrupted fill drains only what it lit.
        if ((*mark)->IsActiveSelf()) {
            (*mark)->SetActive(false);
            co_await Seconds(DRAIN_GAP);
        }
    }
}

} // namespace game
