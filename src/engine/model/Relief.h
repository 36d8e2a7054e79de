#pragma once

#include <vector>

#include "engine/model/Finish.h"
#include "engine/model/Solid.h"

namespace engine {

// Seeded hills and hollows on a shape, and the paints that follow their height: rocks, terrain, planets.
class Relief {
public:
    void Bind(Fields& fields);

    // Moves the solid's points. Returns each face's paint, which is `base` below the lowest band.
    std::vector<const Paint*> Apply(Solid& solid, const Paint& base, int seed) const;

private:
    struct Band {
        float from = 0;
        Paint paint;
    };

    const Paint& PaintAt(float level, const Paint& base) const;

    float height = 0;
    float grain = 0;
    float sea = -2;
    std::vector<Band> bands;
};

} // namespace engine
