/*
 * Starts the triangle particles, then opens the inherited strip for DURATION.
 */
#include "game/worldmap/screen/NewEnemyFX.h"

#include "engine/effects/ParticleSystem.h"

namespace game {

void NewEnemyFX::Bind(Fields& fields) {
    TextStrip::Bind(fields);
    fields.Required("pe_triangle", pe_triangle);
}

void NewEnemyFX::Play() {
    pe_triangle->Play();
    Open(DURATION);
}

} // namespace game
