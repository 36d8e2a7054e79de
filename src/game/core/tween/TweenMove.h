/*
 * Feeds TweenToTarget with a node's position, so that a cycle sets off from wherever the node
 * stands.
 */
#pragma once

#include "game/core/tween/TweenToTarget.h"

namespace game {

// Moves a node from where it is.
class TweenMove : public TweenToTarget<Vec3> {
public:
    TweenMove(Node& obj, const Range& from, const Range& to, float timeMin, float timeMax, Easing easing = {})
        : TweenToTarget(from, to, timeMin, timeMax, std::move(easing)), obj(&obj) {}

    TweenMove(Node& obj, Vec3 from, Vec3 to, float time, Easing easing = {})
        : TweenMove(obj, from, to, time, time, std::move(easing)) {
        // Applies the lower limit on time, which the delegated constructor's plain assignment does
        // not.
        SetTime(time);
    }

    // Consulted at each read and write, so it must not change within a cycle.
    Space space = Space::LOCAL;

private:
    Vec3 Read() override { return space == Space::LOCAL ? obj->LocalPosition() : obj->Position(); }
    void Write(Vec3 value) override {
        space == Space::LOCAL ? obj->SetLocalPosition(value) : obj->SetPosition(value);
    }

    Ref<Node> obj;
};

} // namespace game
