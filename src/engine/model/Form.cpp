/*
 * Reads a shape's keys into a Form: the numbers are checked at once, while the building is left to
 * a closure that holds copies of them. Form::Read picks the reader by the first key it finds. Box
 * and Loft go through Lofted, which stacks sections; the round forms from Cylinder to Ring go
 * through Turned, which sweeps a profile of radius and height around the upright axis.
 */
#include "engine/model/Form.h"

#include "engine/data/Fields.h"
#include "engine/math/Bounds.h"
#include "engine/model/Primitives.h"

namespace engine {
namespace {

using primitives::ProfilePoint;
using primitives::Section;
using Profile = std::vector<ProfilePoint>;

// The default bevel is a sixth of the smallest dimension: a box of 6 by 3 by 9 gets 0.5.
constexpr float BEVEL_SHARE = 1.0f / 6;
constexpr float FULL_TURN = 360;
constexpr int DEFAULT_SIDES = 12;
constexpr size_t ANY_COUNT = 1000;
// Rounds a lathe of nine sides or more, and leaves its 45-degree bevels crisp.
constexpr float ROUND_SIDES = 42;
constexpr float ROUND_ALL = 75;

template <class T>
T ReadOr(Fields& fields, std::string_view key, T value) {
    // Relies on Optional leaving `value` alone when the key is absent.
    fields.Optional(key, value);
    return value;
}

int ReadCount(Fields& fields, std::string_view key, int fallback, int least) {
    const int count = ReadOr(fields, key, fallback);
    fields.Check(count >= least, "'" + std::string(key) + "' must be at least " + std::to_string(least));
    return count;
}

template <size_t COUNT>
std::array<float, COUNT> ReadSizes(const Data& data) {
    const auto sizes = Fields::Read<std::array<float, COUNT>>(data);
    if (std::ranges::min(sizes) < 0) {
        data.Fail("a size cannot be negative");
    }
    return sizes;
}

std::vector<Vec2> ReadPoints(const Data& data, size_t least) {
    ReadItems(data, least, ANY_COUNT);
    return Fields::Read<std::vector<Vec2>>(data);
}

// Points on a circle in a lathe's profile, at angles measured up from the outward direction.
Profile ProfileArc(float centerRadius, Vec2 radii, float from, float to, int steps) {
    Profile profile;
    for (int step = 0; step <= steps; ++step) {
        // A full turn ends at 360, which Repeat brings back to exactly 0, so the last point of a
        // ring coincides with its first.
        const float angle =
            Repeat(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), FULL_TURN);
        profile.push_back(
            {centerRadius + radii.x * std::cos(angle * DEG_TO_RAD), radii.y * std::sin(angle * DEG_TO_RAD)});
    }
    return profile;
}

Form Lofted(std::vector<Section> sections, Fields& fields) {
    // Height runs from the first section to the last; width and depth are the largest of any
    // section, so a pointed end does not shrink the default bevel to 0.
    Vec3 size(0, std::abs(sections.back().center.y - sections.front().center.y), 0);
    for (const Section& section : sections) {
        fields.Check(section.size.x >= 0 && section.size.y >= 0, "a size cannot be negative");
        size = glm::max(size, Vec3(section.size.x, 0, section.size.y));
    }
    const float bevel = ReadOr(fields, "bevel", std::min({size.x, size.y, size.z}) * BEVEL_SHARE);
    const float corner = ReadOr(fields, "corner", bevel);
    return {[=] { return primitives::Loft(sections, bevel, corner); }};
}

Form Turned(Profile profile, Fields& fields, float smooth, Vec3 stretch = Vec3(1)) {
    const int sides = ReadCount(fields, "sides", DEFAULT_SIDES, 3);
    const float arc = ReadOr(fields, "arc", FULL_TURN);
    const auto make = [profile = std::move(profile), sides, arc, stretch] {
        Solid solid = primitives::Lathe(profile, sides, arc);
        // Ball and Dome pass a unit profile and give their three radii as `stretch`, so an
        // ellipsoid needs no profile of its own.
        solid.Transform(ComposeMatrix(Vec3(0), FromEuler(Vec3(0)), stretch));
        return solid;
    };
    return {make, smooth};
}

Form Box(const Data& data, Fields& fields) {
    const auto size = Fields::Read<Vec3>(data);
    fields.Check(std::min({size.x, size.y, size.z}) > 0, "a box needs a width, a height and a depth above 0");
    const Vec2 base(size.x, size.z);
    const Vec2 lean = ReadOr(fields, "lean", Vec2(0));
    const Section bottom{{0, -size.y / 2, 0}, base};
    const Section top{{lean.x, size.y / 2, lean.y}, base * ReadOr(fields, "taper", Vec2(1))};
    return Lofted({bottom, top}, fields);
}

Form Loft(const Data& data, Fields& fields) {
    std::vector<Section> sections;
    for (const Data& item : ReadItems(data, 2, ANY_COUNT)) {
        ReadItems(item, 3, 5);
        auto numbers = Fields::Read<std::vector<float>>(item);
        // The numbers are height, width, depth, z offset and x offset, in that order. The last two
        // may be left out, and resizing fills them with 0: 2, 1, 3 is a section at height 2, 1
        // wide and 3 deep.
        numbers.resize(5);
        sections.push_back({{numbers[4], numbers[0], numbers[3]}, {numbers[1], numbers[2]}});
    }
    return Lofted(std::move(sections), fields);
}

Form Cylinder(const Data& data, Fields& fields) {
    const auto [radius, height] = ReadSizes<2>(data);
    const float topRadius = radius * ReadOr(fields, "taper", 1.0f);
    // Capped at half the height so that the two bevels can meet but not cross. Radius 3 and height
    // 6 give a bevel of 0.5 and the profile (2.5, -3), (3, -2.5), (3, 2.5), (2.5, 3).
    const float bevel = std::min(ReadOr(fields, "bevel", std::min(radius, height) * BEVEL_SHARE), height / 2);
    const float top = height / 2;
    return Turned({{std::max(radius - bevel, 0.0f), -top},
                   {radius, bevel - top, true},
                   {topRadius, top - bevel},
                   {std::max(topRadius - bevel, 0.0f), top, true}},
                  fields, ROUND_SIDES);
}

Form Cone(const Data& data, Fields& fields) {
    const auto [radius, height] = ReadSizes<2>(data);
    return Turned({{radius, -height / 2}, {0, height / 2}}, fields, ROUND_SIDES);
}

Form Ball(const Data& data, Fields& fields) {
    // Pole to pole is half a turn, so it takes half the sides: 12 sides give 6 bands of 30
    // degrees. Turned reads 'sides' again and checks it.
    const int bands = std::max(ReadOr(fields, "sides", DEFAULT_SIDES) / 2, 2);
    return Turned(ProfileArc(0, Vec2(1), -90, 90, bands), fields, ROUND_ALL, Fields::Read<Vec3>(data));
}

Form Dome(const Data& data, Fields& fields) {
    const int bands = std::max(ReadOr(fields, "sides", DEFAULT_SIDES) / 3, 2);
    return Turned(ProfileArc(0, Vec2(1), 0, 90, bands), fields, ROUND_SIDES, Fields::Read<Vec3>(data));
}

Form Limb(const Data& data, Fields& fields) {
    constexpr int BANDS = 4;
    constexpr float END_BULGE = 0.7f;
    // The top joint sits at height 0 and the bottom one at -length, so a limb hangs from its
    // origin.
    const auto [top, middle, bottom, length] = ReadSizes<4>(data);
    // Each end is rounded past its joint, so that a bent limb shows no gap.
    Profile profile{{0, -length - bottom}, {bottom * END_BULGE, -length - bottom * END_BULGE}};
    for (int band = 0; band <= BANDS; ++band) {
        const float t = static_cast<float>(band) / BANDS;
        // A parabola that is 0 at both joints and full halfway, where the radius becomes `middle`.
        // Radii 2, 4 and 2 give 3.5 at a quarter of the length.
        const float bulge = (middle - (top + bottom) / 2) * 4 * t * (1 - t);
        profile.push_back({Lerp(bottom, top, t) + bulge, length * (t - 1)});
    }
    profile.insert(profile.end(), {{top * END_BULGE, top * END_BULGE}, {0, top}});
    return Turned(std::move(profile), fields, ROUND_ALL);
}

Form Lathe(const Data& data, Fields& fields) {
    Profile profile;
    for (const Vec2& point : ReadPoints(data, 2)) {
        profile.push_back({point.x, point.y});
    }
    return Turned(std::move(profile), fields, ROUND_SIDES);
}

Form Ring(const Data& data, Fields& fields) {
    constexpr int DEFAULT_STEPS = 6;
    const auto [radius, thickness] = ReadSizes<2>(data);
    const int steps = ReadCount(fields, "steps", DEFAULT_STEPS, 3);
    return Turned(ProfileArc(radius, Vec2(thickness), 0, FULL_TURN, steps), fields, ROUND_ALL);
}

Form Tube(const Data& data, Fields& fields) {
    constexpr int TUBE_SIDES = 8;
    ReadItems(data, 2, ANY_COUNT);
    const auto path = Fields::Read<std::vector<Vec4>>(data);
    const int sides = ReadCount(fields, "sides", TUBE_SIDES, 3);
    const int steps = ReadCount(fields, "steps", path.size() > 2 ? 3 : 1, 1);
    return {[=] { return primitives::Tube(path, sides, steps); }, ROUND_ALL};
}

Form Extrude(const Data& data, Fields& fields) {
    // Two points are enough here, as mirroring can add the third; the full count is checked after
    // it.
    std::vector<Vec2> outline = ReadPoints(data, 2);
    if (ReadOr(fields, "symmetric", false)) {
        // Mirrors the points from the last back to the first, so that the outline goes on round
        // the other side. Points on the axis are not doubled: (0, 0), (1, 1), (0, 2) gains only
        // (-1, 1). The start index is taken once, so added points are not mirrored again.
        for (size_t i = outline.size(); i-- > 0;) {
            if (outline[i].x != 0) {
                outline.emplace_back(-outline[i].x, outline[i].y);
            }
        }
    }
    fields.Check(outline.size() >= 3, "an outline needs three points");
    float depth = 0;
    fields.Required("depth", depth);
    fields.Check(depth > 0, "'depth' must be above 0");
    Bounds bounds;
    for (const Vec2& point : outline) {
        bounds.Add(Vec3(point, 0));
    }
    const float bevel =
        ReadOr(fields, "bevel", std::min({bounds.Size().x, bounds.Size().y, depth}) * BEVEL_SHARE);
    const float taper = ReadOr(fields, "taper", 1.0f);
    return {[=] { return primitives::Extrusion(outline, depth, bevel, taper); }};
}

Form Rock(const Data& data, Fields& fields) {
    const auto radii = Fields::Read<Vec3>(data);
    const int detail = ReadCount(fields, "detail", 2, 1);
    return {[=] {
        Solid solid = primitives::Geosphere(detail);
        solid.Transform(ComposeMatrix(Vec3(0), FromEuler(Vec3(0)), radii));
        return solid;
    }};
}

Form Ground(const Data& data, Fields& fields) {
    const auto size = Fields::Read<Vec2>(data);
    // Converting to ints drops the fraction before the check, so 2.7 becomes 2, and 0.5 becomes 0
    // and fails.
    const glm::ivec2 cells(ReadOr(fields, "cells", Vec2(1)));
    fields.Check(cells.x >= 1 && cells.y >= 1, "'cells' must be at least 1");
    return {[=] { return primitives::Sheet(size, cells.x, cells.y); }};
}

// The order decides when a shape has several of these keys: the first match wins and the others
// are not looked up.
constexpr std::pair<std::string_view, Form (*)(const Data&, Fields&)> READERS[] = {
    {"box", Box},         {"loft", Loft}, {"cylinder", Cylinder}, {"cone", Cone}, {"ball", Ball},
    {"dome", Dome},       {"limb", Limb}, {"lathe", Lathe},       {"ring", Ring}, {"tube", Tube},
    {"extrude", Extrude}, {"rock", Rock}, {"ground", Ground},
};

} // namespace

std::optional<Form> Form::Read(Fields& fields) {
    for (const auto& [key, reader] : READERS) {
        if (Data data; fields.Optional(key, data)) {
            return reader(data, fields);
        }
    }
    return std::nullopt;
}

} // namespace engine
