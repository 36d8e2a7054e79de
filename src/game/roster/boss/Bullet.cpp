/*
 * Shows and hides the charged shot and plays its effects, with Shot to be called before Explosion
 * for each flight.
 */
#include "game/roster/boss/Bullet.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void Bullet::Bind(Fields& fields) {
    fields.Required("model", model);
    fields.Required("trailEffect", trailEffect);
    fields.Required("explosionEffect", explosionEffect);
}

void Bullet::Shot(Vec3 from) {
    MeshRenderer::KeepMaterials(Owner());
    // Leaves its parent first, so that it no longer moves with it in flight.
    Owner().SetParent(nullptr);
    Owner().SetPosition(from);
    model->SetActive(true);
    explosionEffect->Play();
    trailEffect->Play();
}

void Bullet::Explosion() {
    trailEffect->Stop();
    explosionEffect->Play();
    // Hides the model alone and leaves this node active, so the explosion and the last of the
    // trail can play out.
    model->SetActive(false);
}

} // namespace game
