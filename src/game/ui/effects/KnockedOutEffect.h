#pragma once

#include "game/ui/effects/SpinningMarks.h"

namespace game {

// The stars over a beaten enemy, which come a moment after it falls and stay until they are stopped.
class KnockedOutEffect : public SpinningMarks {
public:
    static inline Ref<KnockedOutEffect> inst;

    void Play(Node* target, Vec3 offset) { StartRoutine(BeginSoon(target, offset)); }

    // It does not cancel a Play that is still waiting.
    void Stop() {
        ClearParticles();
        Freeze();
    }

private:
    static constexpr float DELAY = 0.45f;

    void OnCreate() override { inst = this; }

    Routine BeginSoon(Ref<Node> target, Vec3 offset) {
        co_await Seconds(DELAY);
        Begin(target, offset);
    }
};

} // namespace game
