#pragma once

#include <optional>

#include "engine/render/Atmosphere.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// What a camera move does to the air: it fades the fog, and swaps the sky behind a sprite that covers the
// view half way through.
class SkyFade {
public:
    void Bind(Fields& fields);

    // Under the same sky nothing is faded, not even a fog that differs.
    void ChangeTo(const Atmosphere& target);
    void ChangeFogDensityTo(float density);
    // Leaves sky and fog as they are now.
    void Stop();

    bool ChangesSky() const { return changesSky; }

    void Step(float progress);
    void SwapSky() const;

private:
    struct Change {
        Atmosphere from;
        Atmosphere to;
    };

    Ref<SpriteRenderer> cover;
    Curve alphaCurve;

    std::optional<Change> change;
    bool changesSky = false;
};

} // namespace game
