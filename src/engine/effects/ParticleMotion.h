#pragma once

#include <optional>

#include "engine/effects/Particle.h"

namespace engine {

class Fields;

// The forces on an effect's particles.
class ParticleMotion {
public:
    void Bind(Fields& fields);

    // `down` is the world's, in the space that the particle moves in.
    void Advance(Particle& particle, float seconds, Vec3 down) const;

    // With the share that comes from circling the axis.
    Vec3 FullVelocity(const Particle& particle) const;

    bool NeedsGround() const { return bounce.has_value(); }

private:
    void Bounce(Particle& particle) const;

    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    float pull = 0;
    float wander = 0;
    std::optional<float> bounce;
};

} // namespace engine
