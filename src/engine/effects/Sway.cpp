/*
 * Moves, turns and scales a node along one shared sine wave. OnStart records the resting pose, and
 * Update works from that pose, not from the current one, so errors never add up.
 */
#include "engine/effects/Sway.h"

#include "engine/scene/Node.h"

namespace engine {

void Sway::Bind(Fields& fields) {
    cycle.Bind(fields);
    fields.Optional("move", move);
    fields.Optional("turn", turn);
    fields.Optional("grow", grow);
}

void Sway::OnStart() {
    restPosition = Owner().LocalPosition();
    restRotation = Owner().LocalRotation();
    restScale = Owner().LocalScale();
}

void Sway::Update() {
    const float swing = std::sin(2 * PI * cycle.Advance());
    if (move) {
        Owner().SetLocalPosition(restPosition + *move * swing);
    }
    if (turn) {
        Owner().SetLocalRotation(restRotation * FromEuler(*turn * swing));
    }
    if (grow) {
        // A grow of 0.1 swings the scale between 0.9 and 1.1 of its rest.
        Owner().SetLocalScale(restScale * (1.0f + *grow * swing));
    }
}

} // namespace engine
