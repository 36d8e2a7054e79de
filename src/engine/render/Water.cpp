/*
 * Builds the sea's mesh anew in each Draw, from rings of points whose spacing grows outwards.
 * GridPoint places a point and lifts it by Swell, Draw joins neighbouring rings into facets where
 * the view can see them, and AddFacet colours each facet by its height.
 */
#include "engine/render/Water.h"

#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/PackedColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int RINGS = 30;
constexpr int SPOKES = 96;
constexpr float INNER_RADIUS = 4;
// Crests above this share of the wave height sparkle.
constexpr float GLINT_START = 0.62f;

// -1 to 1. It is laid out on the grid rather than in the world, so the waves grow with the facets.
float Swell(int ring, int spoke, float time) {
    const float out = static_cast<float>(ring);
    const float around = 2 * PI * static_cast<float>(spoke) / SPOKES;
    // The weights add up to 1, which keeps the sum within -1 to 1. The factors of `around` are
    // whole numbers, so the waves meet without a step after a full turn.
    return 0.4f * std::sin(out * 1.3f + around * 9 + time * 1.1f) +
           0.35f * std::sin(out * 2.3f - around * 17 + time * 1.6f) +
           0.25f * std::sin(out * 0.7f + around * 37 - time * 2.1f);
}

} // namespace

void Water::Bind(Fields& fields) {
    fields.Required("deep", deep);
    fields.Required("shallow", shallow);
    fields.Optional("glint", glint);
    fields.Optional("radius", radius);
    fields.Optional("waveHeight", waveHeight);
    fields.Optional("speed", speed);
    // GridPoint needs the ratio above 1 for rings to grow outwards, and AddFacet divides by the
    // wave height.
    fields.Check(radius > INNER_RADIUS && waveHeight > 0, "water needs a radius above 4 and waves above 0");
}

void Water::Draw(DrawList& list) {
    const Mat4& toWorld = Owner().WorldMatrix();
    const float time = static_cast<float>(Time::Now()) * speed;
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.bounds = {Vec3(-radius, -waveHeight, -radius), Vec3(radius, waveHeight, radius)};

    std::array<Vec3, SPOKES + 1> inner{};
    std::array<Vec3, SPOKES + 1> outer;
    // For ring 0 `inner` is still all zeros, so the first facets form a fan around the centre and
    // their partners have no area.
    for (int ring = 0; ring <= RINGS; ++ring, inner = outer) {
        for (int spoke = 0; spoke <= SPOKES; ++spoke) {
            // The last spoke wraps to the first, which closes the circle with exactly the same
            // point.
            outer[spoke] = GridPoint(ring, spoke % SPOKES, time);
        }
        for (int spoke = 0; spoke < SPOKES; ++spoke) {
            const float reach = glm::distance(inner[spoke], outer[spoke + 1]) * 2;
            if (list.View().Sees(Vec3(toWorld * Vec4(inner[spoke], 1)), reach)) {
                AddFacet(inner[spoke], outer[spoke], outer[spoke + 1]);
                AddFacet(inner[spoke], outer[spoke + 1], inner[spoke + 1]);
            }
        }
    }
    list.AddMesh(mesh, toWorld, {.lit = false});
}

Vec3 Water::GridPoint(int ring, int spoke, float time) const {
    // Each ring is farther out by the same factor: with a radius of 300, ring 0 lies at 4, ring 15
    // at about 35 and ring 30 at 300.
    const float distance = INNER_RADIUS * std::pow(radius / INNER_RADIUS, static_cast<float>(ring) / RINGS);
    // Every other ring is turned by half a step, which breaks up the spokes.
    const float angle = 2 * PI * (static_cast<float>(spoke) + (ring % 2 ? 0.5f : 0)) / SPOKES;
    return {std::sin(angle) * distance, Swell(ring, spoke, time) * waveHeight, std::cos(angle) * distance};
}

void Water::AddFacet(Vec3 a, Vec3 b, Vec3 c) {
    const float facetHeight = (a.y + b.y + c.y) / 3 / waveHeight;
    // Level water is an even mix of both colours; a mean height of 0.625 or more is fully shallow.
    const Color water = Lerp(deep, shallow, Clamp01(0.5f + facetHeight * 0.8f));
    for (const Vec3& corner : {a, b, c}) {
        const float sparkle = InverseLerp(GLINT_START, 1, corner.y / waveHeight) * glint.a;
        mesh.indices.push_back(mesh.vertices.size());
        mesh.vertices.push_back({.position = corner, .color = Rgb(Lerp(water, glint, sparkle))});
    }
}

} // namespace engine
