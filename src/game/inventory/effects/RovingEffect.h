#pragma once

#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// An effect of the interface that serves every screen, one burst at a time, by moving under whatever it
// decorates and staying there until it is next wanted.
class RovingEffect : public Component {
public:
    void Bind(Fields& fields) override;

    // Goes home if it is below `doomed`, so as not to be destroyed with it.
    void Leave(const Node& doomed);

    Curve curve_alpha;

protected:
    void OnCreate() override { home = Owner().Parent(); }
    void BurstAt(Node& target, Vec2 offset, float effectScale);

    float scale = 20;

private:
    Ref<ParticleSystem> particles;
    Ref<Node> home;
};

} // namespace game
