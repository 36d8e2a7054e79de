/*
 * Places a node each frame at its start position plus a share of `move`: the cycle's phase, passed
 * through `pace` if there is one.
 */
#include "engine/effects/Drift.h"

#include "engine/scene/Node.h"

namespace engine {

void Drift::Bind(Fields& fields) {
    cycle.Bind(fields);
    fields.Required("move", move);
    fields.Optional("pace", pace);
}

void Drift::OnStart() {
    start = Owner().LocalPosition();
}

void Drift::Update() {
    const float phase = cycle.Advance();
    Owner().SetLocalPosition(start + move * (pace ? pace->Evaluate(phase) : phase));
}

} // namespace engine
