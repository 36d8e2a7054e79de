/*
 * Spins each ring about its own axis while the whole node trails the target. Begin supplies the
 * target that Update depends on, and clearing it through Freeze halts both motions without
 * touching the particles.
 */
#include "game/ui/effects/SpinningMarks.h"

#include "engine/effects/ParticleSystem.h"

namespace game {
namespace {

constexpr float SPEED_MIN = 360;
constexpr float SPEED_MAX = 420;
constexpr float FOLLOW_RATE = 3;

} // namespace

void SpinningMarks::Ring::Bind(Fields& fields) {
    fields.Required("parent", parent);
    fields.Required("particles", particles);
}

void SpinningMarks::Bind(Fields& fields) {
    fields.Required("rings", rings);
}

void SpinningMarks::Begin(Node* target, Vec3 offset) {
    targetTransform = target;
    targetOffset = offset;
    Owner().SetPosition(targetTransform->Position() + offset);
    for (Ring& ring : rings) {
        const float speed = Random::Range(SPEED_MIN, SPEED_MAX);
        // The whole part of the speed decides the direction: 361.7 is odd and stays positive,
        // 360.9 is even and is negated.
        ring.speed = FloorToInt(speed) % 2 == 0 ? -speed : speed;
        ring.particles->Play();
    }
}

void SpinningMarks::ClearParticles() {
    for (const Ring& ring : rings) {
        ring.particles->StopAndClear();
    }
}

void SpinningMarks::Update() {
    if (!targetTransform) {
        return;
    }
    for (const Ring& ring : rings) {
        const Quat turn = AngleAxis(ring.speed * Time::Delta(), UP_AXIS);
        // Normalized each frame, or rounding errors would build up in the rotation.
        ring.parent->SetLocalRotation(glm::normalize(ring.parent->LocalRotation() * turn));
    }
    const Vec3 goal = targetTransform->Position() + targetOffset;
    // At 60 frames a second this closes 5% of the gap per frame. The clamp keeps a frame longer
    // than a third of a second from overshooting.
    Owner().SetPosition(Lerp(Owner().Position(), goal, Clamp01(FOLLOW_RATE * Time::Delta())));
}

} // namespace game
