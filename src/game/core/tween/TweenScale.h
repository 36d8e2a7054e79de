#pragma once

#include "game/core/tween/TweenToTarget.h"

namespace game {

// Scales a node from the size it has.
class TweenScale : public TweenToTarget<Vec3> {
public:
    TweenScale(Node& obj, const Range& from, const Range& to, float timeMin, float timeMax,
               Easing easing = {})
        : TweenToTarget(from, to, timeMin, timeMax, std::move(easing)), obj(&obj) {}

private:
    Vec3 Read() override { return obj->LocalScale(); }
    void Write(Vec3 value) override { obj->SetLocalScale(value); }

    Ref<Node> obj;
};

} // namespace game
