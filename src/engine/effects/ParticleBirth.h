#pragma once

#include <optional>
#include <vector>

#include "engine/effects/Particle.h"
#include "engine/effects/Range.h"

namespace engine {

// Where an effect's particles appear, and what they start out with.
class ParticleBirth {
public:
    void Bind(Fields& fields);

    // A new particle in the emitter's space. `place`, in 0..1, is where it lies on the sphere, or by
    // its x on the ring.
    Particle Make(Vec2 place) const;

    float LongestLife() const { return std::max(life.from, life.to); }

    void SetColor(Range<Color> newColor);
    void SetSize(Range<float> newSize) { size = newSize; }
    void SetSpeed(Range<float> newSpeed) { speed = newSpeed; }

private:
    Vec3 Outwards(Vec2 place) const;
    Vec3 Heading(Vec3 outwards) const;
    Color DrawColor() const;

    std::optional<Range<float>> sphere;
    std::optional<Range<float>> ring;
    Vec3 box{0};
    Vec3 axis = UP_AXIS;
    std::optional<Vec3> aim;
    float spread = 0;
    Range<float> lift;

    Range<float> life{1};
    Range<float> speed;
    Range<float> size{1};
    Range<float> angle;
    Range<float> spin;
    Range<Color> color;
    std::vector<Color> colors;
};

} // namespace engine
