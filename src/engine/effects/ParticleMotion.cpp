/*
 * Moves one particle through one step of time, in whatever space its owner keeps it. Advance
 * changes the velocity first and then the offset, so the new velocity already counts in the same
 * step. Wandering and orbiting act on the offset directly, and a bounce comes last, to correct the
 * final position.
 */
#include "engine/effects/ParticleMotion.h"

#include "engine/data/Fields.h"

namespace engine {
namespace {

constexpr float GROUND_GRIP = 0.6f;            // The share of slide and spin left after a bounce.
constexpr float RESTING_HEIGHT = 0.4f;         // Of the particle's size.
constexpr Vec3 WANDER_RATES{3.1f, 2.3f, 2.7f}; // Unequal, so that the path never repeats.
constexpr float WANDER_PHASES = 20;

} // namespace

void ParticleMotion::Bind(Fields& fields) {
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("orbit", orbit);
    fields.Optional("pull", pull);
    fields.Optional("wander", wander);
    fields.Optional("bounce", bounce);
    fields.Check(drag >= 0, "drag cannot be negative");
}

void ParticleMotion::Advance(Particle& particle, float seconds, Vec3 down) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity += (down * gravity - particle.offset * pull) * seconds;
    // Dividing keeps the direction at any step length, where subtracting a share could reverse it:
    // drag 2 over 0.05 seconds divides by 1.1.
    particle.velocity /= 1 + drag * seconds;
    particle.offset += particle.velocity * seconds;
    if (wander != 0) {
        particle.offset +=
            glm::sin(WANDER_RATES * particle.age + particle.quirk * WANDER_PHASES) * (wander * seconds);
    }
    if (orbit != 0) {
        const Quat turn = AngleAxis(orbit * seconds, particle.axis);
        particle.offset = turn * particle.offset;
        particle.velocity = turn * particle.velocity;
    }
    if (bounce && particle.scale > 0) {
        Bounce(particle);
    }
}

Vec3 ParticleMotion::FullVelocity(const Particle& particle) const {
    // Circling is never stored as velocity, so its tangential part is worked out here from the
    // degrees per second in `orbit`.
    return particle.velocity + glm::cross(particle.axis, particle.offset) * (orbit * DEG_TO_RAD);
}

void ParticleMotion::Bounce(Particle& particle) const {
    // The ground is the world's height 0, put in the particle's units: size 0.5, origin.y 2 and
    // scale 2 give 0.2 - 1 = -0.8.
    const float ground = particle.size * RESTING_HEIGHT - particle.origin.y / particle.scale;
    if (particle.offset.y < ground && particle.velocity.y < 0) {
        particle.offset.y = ground;
        particle.velocity *= Vec3(GROUND_GRIP, -*bounce, GROUND_GRIP);
        particle.spin *= GROUND_GRIP;
    }
}

} // namespace engine
