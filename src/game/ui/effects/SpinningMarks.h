#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

// Rings of particles that whirl around a dazed head and drift after it.
class SpinningMarks : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void Begin(Node* target, Vec3 offset);
    // Stops turning and following; the particles run out by themselves.
    void Freeze() { targetTransform = nullptr; }
    void ClearParticles();

private:
    struct Ring {
        void Bind(Fields& fields);

        Ref<Node> parent;
        Ref<ParticleSystem> particles;
        float speed = 0;
    };

    void Update() override;

    std::vector<Ring> rings;
    Ref<Node> targetTransform;
    Vec3 targetOffset;
};

} // namespace game
