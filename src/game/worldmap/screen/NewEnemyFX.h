#pragma once

#include "game/ui/banners/TextStrip.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The warning that crosses the map while a planet turns to its new missions.
class NewEnemyFX : public TextStrip {
public:
    static constexpr float DURATION = 1.4f;

    void Bind(Fields& fields) override;

    void Play();

private:
    Ref<ParticleSystem> pe_triangle;
};

} // namespace game
