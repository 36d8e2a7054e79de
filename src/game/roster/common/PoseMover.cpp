#include "game/roster/common/PoseMover.h"

namespace game {

void PoseMove::Bind(Fields& fields) {
    fields.Optional("from", from);
    fields.Optional("to", to);
    fields.Optional("by", by);
    fields.Optional("turnTo", turnTo);
    fields.Required("time", time);
    fields.Optional("curve", curve);
    fields.Check(!to || !by, "a move goes either 'to' a place or 'by' an offset");
}

void PoseMover::Start(Node& moved, const PoseMove& move, bool mirrored) {
    node = &moved;
    if (move.from) {
        node->SetLocalPosition(*move.from);
    }
    const Vec3 side{mirrored ? -1 : 1, 1, 1};
    posFrom = node->LocalPosition();
    posDiff = move.to ? *move.to * side - posFrom : move.by.value_or(Vec3(0)) * side;
    rotFrom = Tween::GetRotation(*node);
    rotDiff = move.turnTo ? SignedAngles(*move.turnTo * Vec3(1, side.x, 1) - rotFrom) : Vec3(0);
    tween.Play(Tween::Direction::FORWARD, move.time, move.curve);
}

void PoseMover::Place(float v) {
    if (!IsNear(posDiff, Vec3(0))) {
        node->SetLocalPosition(posFrom + posDiff * v);
    }
    if (!IsNear(rotDiff, Vec3(0))) {
        node->SetLocalAngles(rotFrom + rotDiff * v);
    }
}

} // namespace game
