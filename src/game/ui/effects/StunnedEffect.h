/*
 * Starts the marks at once and freezes them after a fixed time.
 */
#pragma once

#include "game/ui/effects/SpinningMarks.h"

namespace game {

// The stars around a stunned enemy's head.
class StunnedEffect : public SpinningMarks {
public:
    static inline Ref<StunnedEffect> inst;

    void Play(Node* target, Vec3 offset) {
        // Drops the freeze due from an earlier Play; after 3 seconds, it would stop the new marks
        // in 2.
        StopAllRoutines();
        Begin(target, offset);
        StartRoutine(FreezeLater());
    }

private:
    static constexpr float DURATION = 5;

    void OnCreate() override { inst = this; }

    Routine FreezeLater() {
        co_await Seconds(DURATION);
        Freeze();
    }
};

} // namespace game
