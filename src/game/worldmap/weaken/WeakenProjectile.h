#pragma once

#include "game/core/tween/TweenValue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The rocket of a weakening. It flies to this node, wherever that goes meanwhile, and blows up there.
class WeakenProjectile : public Component {
public:
    void Bind(Fields& fields) override;

    void Launch(const Node& from, float time, Action onHit);
    // A rocket under way never lands.
    void Deact();

    bool IsFlying() const { return tween.IsActive(); }

private:
    Ref<Node> rocket; // A child, whose +y leads.
    Ref<ParticleSystem> pe_explosionFX;

    TweenValue tween{1};
};

} // namespace game
