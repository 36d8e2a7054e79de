/*
 * Moves one effect under a target to burst there, and back home before that target is destroyed.
 * Home is the parent found in OnCreate, so a derived class that overrides it must call this one.
 */
#include "game/inventory/effects/RovingEffect.h"

#include "engine/effects/ParticleSystem.h"

namespace game {

void RovingEffect::Bind(Fields& fields) {
    fields.Required("particles", particles);
    fields.Required("curve_alpha", curve_alpha);
    fields.Optional("scale", scale);
}

void RovingEffect::Leave(const Node& doomed) {
    if (Owner().IsInside(doomed)) {
        Owner().SetParent(home, false);
    }
}

void RovingEffect::BurstAt(Node& target, Vec2 offset, float effectScale) {
    Owner().SetParent(&target, false);
    Owner().SetAnchoredPosition(offset);
    Owner().SetLocalScale(effectScale);
    particles->Play();
}

} // namespace game
