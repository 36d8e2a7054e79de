#pragma once

#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The warning that crosses the map while a planet turns to its new missions.
class NewEnemyFX : public AreaClearedFX {
public:
    void Bind(Fields& fields) override;

    void Play();

private:
    Ref<ParticleSystem> pe_triangle;
};

} // namespace game
