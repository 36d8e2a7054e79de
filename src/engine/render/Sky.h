#pragma once

#include <optional>
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/DrawStyle.h"
#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"

namespace engine {

class DrawList;

// What lies behind everything, and the light that comes from it: a gradient with stars, suns, moons and
// clouds on it. Directions are [yaw, height] and sizes are angles, all in degrees.
class Sky {
public:
    void Bind(Fields& fields);

    // The colour at the horizon, which is what the fog should have.
    Color HorizonColor() const { return colors.Evaluate(0); }
    const Lighting& GetLighting() const { return lighting; }

    // `time` in seconds moves the clouds and makes the stars twinkle.
    void Draw(DrawList& list, float time) const;
    // Draws each picture once, as large as it may come to be seen.
    void WarmUp(DrawList& list) const;

private:
    // One picture or disc on the sky, or `count` of them scattered at random.
    struct Ornament {
        void Bind(Fields& fields);

        TexturePtr picture;
        Color color;
        Blend blend = Blend::ALPHA;
        Vec2 at{0, 20};
        float size = 10;
        float halo = 0;
        int count = 1;
        Vec2 spread{0};
        float vary = 0;
        float drift = 0;
        float twinkle = 0;
        // Blurry by nature, so that a picture that covers much of the sky needs no more pixels than its own.
        bool soft = false;
    };

    void DrawDome(DrawList& list) const;
    static void DrawOrnament(DrawList& list, const Ornament& ornament, int seed, float time, bool backdrop);

    // By the height above the horizon, in degrees.
    Gradient colors;
    std::vector<Ornament> ornaments;
    Lighting lighting;
};

} // namespace engine
