/*
 * Moves a node from its present pose by a tween. Start works out where the pose begins and how far
 * it goes, after putting the node at `from` if there is one, and Place applies that at each step
 * of the curve.
 */
#include "game/roster/common/PoseMover.h"

namespace game {

void PoseMove::Bind(Fields& fields) {
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Optional("by", by);
    fields.Optional("turnTo", turnTo);
    fields.Optional("settle", settle);
    fields.Required("time", time);
    fields.Optional("curve", curve);
    fields.Check(!to || !by, "a move goes either 'to' a place or 'by' an offset");
    fields.Check(!settle || !to, "a settling move goes 'by' an offset from the rest");
}

void PoseMover::Start(Node& moved, const PoseMove& move, bool mirrored) {
    node = &moved;
    if (move.from) {
        node->SetLocalPosition(*move.from);
    }
    const Vec3 side{mirrored ? -1 : 1, 1, 1};
    posFrom = node->LocalPosition();
    // Mirroring flips x before the difference is taken: from x 0.5, a `to` of 2 becomes -2 and
    // posDiff is -2.5.
    posDiff = move.to ? *move.to * side - posFrom : move.by.value_or(Vec3(0)) * side;
    rotFrom = Tween::GetRotation(*node);
    settles = move.settle;
    if (settles) {
        // When settling, this is the final angle itself and not a difference, since Place blends
        // towards it. Mirroring flips the turn about y.
        rotDiff = SignedAngles(move.turnTo.value_or(Vec3(0)) * Vec3(1, side.x, 1));
    } else {
        rotDiff = move.turnTo ? SignedAngles(*move.turnTo * Vec3(1, side.x, 1) - rotFrom) : Vec3(0);
    }
    tween.Play(Tween::Direction::FORWARD, move.time, move.curve);
}

void PoseMover::Place(float v) {
    if (settles) {
        node->SetLocalPosition(posFrom * (1 - v) + posDiff * v);
        node->SetLocalAngles(rotFrom * (1 - v) + rotDiff * v);
        return;
    }
    // A difference near zero is not written, so a move that just turns the body does not overwrite
    // its position, nor the other way round.
    if (!IsNear(posDiff, Vec3(0))) {
        node->SetLocalPosition(posFrom + posDiff * v);
    }
    if (!IsNear(rotDiff, Vec3(0))) {
        node->SetLocalAngles(rotFrom + rotDiff * v);
    }
}

} // namespace game
