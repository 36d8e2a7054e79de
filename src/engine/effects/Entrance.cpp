/*
 * Brings a node from a changed scale and position to the resting ones that OnCreate records, so
 * OnCreate must run before Place. OnEnable restarts the clock and places the node at once, before
 * Update first adds time.
 */
#include "engine/effects/Entrance.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float LONGEST_STEP = 0.05f; // A frame that loads something must not swallow the motion.
constexpr float OVERSHOOT = 1.7f;

} // namespace

void Entrance::Bind(Fields& fields) {
    fields.Optional("scale", scale);
    fields.Optional("offset", offset);
    fields.Optional("time", time);
    fields.Optional("delay", delay);
    fields.Check(time > 0, "time must be positive");
}

void Entrance::OnCreate() {
    restingScale = Owner().LocalScale();
    restingPosition = Owner().AnchoredPosition();
}

void Entrance::OnEnable() {
    elapsed = 0;
    Place();
}

void Entrance::Update() {
    if (elapsed < delay + time) {
        elapsed += std::min(Time::UnscaledDelta(), LONGEST_STEP);
        Place();
    }
}

void Entrance::Place() {
    const float left = 1 - Clamp01((elapsed - delay) / time);
    // Runs from 1 to 0 but dips below 0 on the way: at `left` 0.5 it is 0.25 * (1.35 - 1.7), about
    // -0.09, which carries the node past its rest.
    const float away = left * left * ((OVERSHOOT + 1) * left - OVERSHOOT);
    Owner().SetLocalScale(restingScale * (1 + (scale - 1) * away));
    Owner().SetAnchoredPosition(restingPosition + offset * away);
}

} // namespace engine
