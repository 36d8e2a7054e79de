/*
 * Reads an effect's birth settings and draws new particles from them, in the emitter's own space.
 * Make turns a place in 0..1 into a direction with Outwards, sets the offset along it, and asks
 * Heading which way the particle flies. Both go through Leaning, which needs a unit vector, so
 * Bind normalizes the axis and Heading the aim.
 */
#include "engine/effects/ParticleBirth.h"

namespace engine {
namespace {

// The direction that leans `degrees` away from `axis`, at the share `turn` of the way around it.
Vec3 Leaning(Vec3 axis, float degrees, float turn) {
    const float lean = degrees * DEG_TO_RAD;
    const float around = 2 * PI * turn;
    // Crossing `axis` with a direction almost parallel to it would leave next to nothing to
    // normalize, so a nearly vertical one is crossed with FORWARD_AXIS.
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9f ? UP_AXIS : FORWARD_AXIS));
    const Vec3 across = side * std::cos(around) + glm::cross(axis, side) * std::sin(around);
    return axis * std::cos(lean) + across * std::sin(lean);
}

} // namespace

void ParticleBirth::Bind(Fields& fields) {
    fields.Optional("sphere", sphere);
    fields.Optional("ring", ring);
    fields.Optional("box", box);
    fields.Optional("axis", axis);
    fields.Optional("aim", aim);
    fields.Optional("spread", spread);
    fields.Optional("lift", lift);
    fields.Optional("life", life);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("angle", angle);
    fields.Optional("spin", spin);
    fields.Optional("color", color);
    fields.Optional("colors", colors);
    fields.Check(!sphere || !ring, "particles come from a sphere or from a ring, not both");
    fields.Check(life.from > 0 && life.to > 0, "life must be above 0");
    fields.Check(axis != Vec3(0) && aim != Vec3(0), "axis and aim are directions, and cannot be 0");
    axis = Normalized(axis);
}

Particle ParticleBirth::Make(Vec2 place) const {
    RandomStream& dice = Random::Effects();
    const Vec3 outwards = Outwards(place);
    const Vec3 inBox{dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f)};

    Particle particle;
    particle.axis = axis;
    // The box holds full edge lengths: with draws from -0.5 to 0.5, an edge of 4 reaches 2 to each
    // side. With neither ring nor sphere the radius is 0.
    particle.offset = box * inBox + outwards * ring.value_or(sphere.value_or(0.0f)).Draw();
    particle.velocity = Heading(outwards);
    particle.velocity *= speed.Draw();
    particle.velocity.y += lift.Draw();
    particle.life = life.Draw();
    particle.size = size.Draw();
    particle.angle = angle.Draw();
    particle.spin = spin.Draw();
    particle.color = DrawColor();
    particle.quirk = dice.OnUnitSphere();
    return particle;
}

void ParticleBirth::SetColor(Range<Color> newColor) {
    color = newColor;
    // DrawColor prefers the list, so a list left in place would hide the new range.
    colors.clear();
}

Vec3 ParticleBirth::Outwards(Vec2 place) const {
    // The arc cosine gives equal areas of the sphere equal shares of place.x, so the poles are not
    // crowded: 0.25 leans 60 degrees, 0.5 leans 90.
    return ring ? Leaning(axis, 90, place.x)
                : Leaning(axis, std::acos(1 - 2 * place.x) * RAD_TO_DEG, place.y);
}

Vec3 ParticleBirth::Heading(Vec3 outwards) const {
    RandomStream& dice = Random::Effects();
    const Vec3 middle = aim ? Normalized(*aim) : outwards;
    // The root fills the cone evenly, where a plain draw would crowd its middle.
    const float lean = spread * std::sqrt(dice.Value());
    return Leaning(middle, lean, dice.Value());
}

Color ParticleBirth::DrawColor() const {
    return colors.empty() ? color.Draw()
                          : colors[Random::Effects().Range(0, static_cast<int>(colors.size()))];
}

} // namespace engine
