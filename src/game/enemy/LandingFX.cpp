/*
 * Moves the dust to the landing place, at a fixed local height, and plays its particles.
 */
#include "game/enemy/LandingFX.h"

#include "engine/effects/ParticleSystem.h"

namespace game {
namespace {

constexpr float HEIGHT = 0.4f;

} // namespace

void LandingFX::Play(Vec3 position) {
    Owner().SetLocalPosition({position.x, HEIGHT, position.z});
    Owner().Require<ParticleSystem>().Play();
}

} // namespace game
