#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// One move of a whole body, on top of its animation. What it does not name stays as it is. A curve that
// ends at 0 brings the body back to where the move began.
struct PoseMove {
    void Bind(Fields& fields);

    std::optional<Vec3> from; // Put here first.
    std::optional<Vec3> to;
    std::optional<Vec3> by; // In place of `to`.
    std::optional<Vec3> turnTo;
    // The pose that it starts from fades into the rest at the origin as it goes, and `by` and `turnTo`
    // count from there: a body that was knocked off its place comes back to it on the way.
    bool settle = false;
    float time = 1;
    Easing curve;
};

// Carries out the moves of one node, in its parent's space. A new move takes over from the running one.
class PoseMover {
public:
    // `mirrored` swaps left and right, for the other hand or a dodge to the other side.
    void Start(Node& moved, const PoseMove& move, bool mirrored = false);
    void Stop() { tween.Break(); }

private:
    void Place(float v);

    Ref<Node> node;
    Vec3 posFrom;
    Vec3 posDiff;
    Vec3 rotFrom;
    Vec3 rotDiff;
    bool settles = false;
    TweenValue tween{1, [this](float v) { Place(v); }};
};

} // namespace game
