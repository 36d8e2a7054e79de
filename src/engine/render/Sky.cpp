#include "engine/render/Sky.h"

#include <limits>

#include "engine/data/Fields.h"
#include "engine/math/RandomStream.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Behind everything that content can order.
constexpr int SKY_ORDER = std::numeric_limits<int>::min();
constexpr float SHARE_OF_FAR_PLANE = 0.9f;
constexpr int DOME_SECTORS = 24;
constexpr float MAX_BAND_HEIGHT = 15;
constexpr int DISC_SIDES = 48;
constexpr int DOT_SIDES = 6;
constexpr float DOT_SIZE = 0.6f;
constexpr float HALO_ALPHA = 0.45f;
constexpr float TWINKLE_SPEED = 2.5f;
// The lens narrows between a menu and a fight.
constexpr float WARM_UP_ZOOM = 2;

// A place on the sky, with the axes of a picture of a given angle that faces the eye from there.
struct Patch {
    Patch(const CameraView& view, Vec2 direction, float angle) {
        const float distance = view.FarPlane() * SHARE_OF_FAR_PLANE;
        const Quat facing = FromEuler({-direction.y, direction.x, 0});
        radius = distance * std::tan(angle * DEG_TO_RAD / 2);
        center = view.Position() + facing * FORWARD_AXIS * distance;
        right = facing * RIGHT_AXIS * radius;
        up = facing * UP_AXIS * radius;
    }

    float radius;
    Vec3 center;
    Vec3 right;
    Vec3 up;
};

// The band between two circles, whose radii are in units of the patch's, as triangles. A band from the centre
// has one to a side, since the second of a quad would have no area.
void AddRing(std::vector<Vertex>& triangles, const Patch& patch, int sides, Vec2 radii, Color inner,
             Color outer) {
    const auto spoke = [&](int side) {
        const float angle = 2 * PI * static_cast<float>(side) / static_cast<float>(sides);
        return patch.right * std::cos(angle) + patch.up * std::sin(angle);
    };
    for (int side = 0; side < sides; ++side) {
        const Vertex innerFrom{patch.center + spoke(side) * radii.x, {}, inner};
        const Vertex outerFrom{patch.center + spoke(side) * radii.y, {}, outer};
        const Vertex outerTo{patch.center + spoke(side + 1) * radii.y, {}, outer};
        triangles.insert(triangles.end(), {innerFrom, outerFrom, outerTo});
        if (radii.x > 0) {
            triangles.insert(triangles.end(),
                             {innerFrom, outerTo, {patch.center + spoke(side + 1) * radii.x, {}, inner}});
        }
    }
}

void AddDisc(std::vector<Vertex>& triangles, const Patch& patch, int sides, Color color, float halo) {
    if (halo > 0) {
        // Two bands, so that the glow dies away quickly at first and has no visible end.
        const float middle = 1 + halo / 3;
        const Color bright = color.WithAlpha(color.a * HALO_ALPHA);
        const Color faint = color.WithAlpha(bright.a / 3);
        AddRing(triangles, patch, sides, {1, middle}, bright, faint);
        AddRing(triangles, patch, sides, {middle, 1 + halo}, faint, color.WithAlpha(0));
    }
    AddRing(triangles, patch, sides, {0, 1}, color, color);
}

// The heights at which the dome has a ring of vertices: every stop of the gradient, and enough between them.
std::vector<float> BandHeights(const Gradient& colors) {
    std::vector<float> heights;
    for (float height = -90; height <= 90; height += MAX_BAND_HEIGHT) {
        heights.push_back(height);
    }
    for (const Gradient::Stop& stop : colors.Stops()) {
        heights.push_back(std::clamp(stop.position, -90.0f, 90.0f));
    }
    std::ranges::sort(heights);
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    return heights;
}

} // namespace

void Sky::Bind(Fields& fields) {
    fields.Required("colors", colors);
    fields.Optional("ornaments", ornaments);
    fields.Optional("light", lighting);
}

void Sky::Ornament::Bind(Fields& fields) {
    fields.Optional("picture", picture);
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("at", at);
    fields.Optional("size", size);
    fields.Optional("halo", halo);
    fields.Optional("count", count);
    fields.Optional("spread", spread);
    fields.Optional("vary", vary);
    fields.Optional("drift", drift);
    fields.Optional("twinkle", twinkle);
    fields.Optional("soft", soft);
}

// The dome and the ornaments before the first that moves make the backdrop, which lies under all the rest.
void Sky::Draw(DrawList& list, float time) const {
    DrawDome(list);
    int seed = 0;
    bool still = true;
    for (const Ornament& ornament : ornaments) {
        still &= ornament.drift == 0 && ornament.twinkle == 0;
        DrawOrnament(list, ornament, ++seed, time, still);
    }
}

void Sky::WarmUp(DrawList& list) const {
    const CameraView& view = list.View();
    for (const Ornament& ornament : ornaments) {
        const float reach = std::tan(ornament.size * (1 + ornament.vary) * DEG_TO_RAD / 2) * WARM_UP_ZOOM;
        list.AddPicture(view.Position() + view.Forward(), view.Right() * reach, view.Up() * reach,
                        ornament.color, {.texture = ornament.picture.get(), .soft = ornament.soft});
    }
}

void Sky::DrawDome(DrawList& list) const {
    constexpr float SECTOR = 360.0f / DOME_SECTORS;
    const CameraView& view = list.View();
    const std::vector<float> heights = BandHeights(colors);
    const auto corner = [&](float yaw, float height) {
        return Vertex{Patch(view, {yaw, height}, 0).center, {}, colors.Evaluate(height)};
    };

    std::vector<Vertex> quads;
    for (size_t band = 1; band < heights.size(); ++band) {
        const float low = heights[band - 1];
        const float high = heights[band];
        for (float yaw = 0; yaw < 360; yaw += SECTOR) {
            const Patch cell(view, {yaw + SECTOR / 2, (low + high) / 2}, SECTOR + MAX_BAND_HEIGHT);
            if (view.Sees(cell.center, cell.radius)) {
                quads.insert(quads.end(), {corner(yaw, low), corner(yaw, high), corner(yaw + SECTOR, high),
                                           corner(yaw + SECTOR, low)});
            }
        }
    }
    list.AddQuads(quads, {.order = SKY_ORDER, .backdrop = true});
}

void Sky::DrawOrnament(DrawList& list, const Ornament& ornament, int seed, float time, bool backdrop) {
    const TriangleStyle style{.texture = ornament.picture.get(),
                              .blend = ornament.blend,
                              .order = SKY_ORDER,
                              .soft = ornament.soft,
                              .backdrop = backdrop};
    RandomStream random(seed);
    std::vector<Vertex> discs;
    for (int i = 0; i < ornament.count; ++i) {
        // Yaws are dealt out evenly and then shaken, since pure chance leaves a narrow view empty.
        const float slot = (static_cast<float>(i) + random.Value()) / static_cast<float>(ornament.count);
        const Vec2 scatter(slot * 2 - 1, random.Range(-1.0f, 1.0f));
        const float scale = 1 + ornament.vary * random.Range(-1.0f, 1.0f);
        const float phase = random.Range(0.0f, 2 * PI);

        const Vec2 direction =
            ornament.at + ornament.spread * scatter + Vec2(ornament.drift * scale * time, 0);
        const Patch patch(list.View(), direction, ornament.size * scale);
        if (!list.View().Sees(patch.center, patch.radius * (2 + ornament.halo))) {
            continue;
        }
        const float dimming =
            ornament.twinkle * (0.5f + 0.5f * std::sin(phase + time * scale * TWINKLE_SPEED));
        const Color color = ornament.color.WithAlpha(ornament.color.a * (1 - dimming));
        if (ornament.picture) {
            const Vec2 shape = ornament.picture->Size();
            list.AddPicture(patch.center, patch.right, patch.up * (shape.y / shape.x), color, style);
        } else {
            AddDisc(discs, patch, ornament.size < DOT_SIZE ? DOT_SIDES : DISC_SIDES, color, ornament.halo);
        }
    }
    list.AddTriangles(discs, style);
}

} // namespace engine
