#pragma once

#include "game/core/tween/TweenToTarget.h"

namespace game {

// Turns a node. It counts its own angles, from `first` on, so that it can make more than half a turn.
class TweenRotate : public TweenToTarget<Vec3> {
public:
    TweenRotate(Node& obj, Vec3 first, const Range& from, const Range& to, float timeMin, float timeMax,
                Easing easing = {})
        : TweenToTarget(from, to, timeMin, timeMax, std::move(easing)), obj(&obj), cycleStart(first) {}

    Space space = Space::LOCAL;

private:
    void BeginRun() override { lastRotation.reset(); }

    Vec3 Read() override { return cycleStart = lastRotation.value_or(cycleStart); }

    void Write(Vec3 value) override {
        lastRotation = value;
        space == Space::LOCAL ? obj->SetLocalAngles(value) : obj->SetAngles(value);
    }

    Ref<Node> obj;
    Vec3 cycleStart;
    std::optional<Vec3> lastRotation;
};

} // namespace game
