/*
 * Builds the surfaces of the basic shapes as solids, mostly from loops of points. A loft, an
 * extrusion and a tube cap their first loop, bridge each loop to the next and cap the last, so
 * their loops must have equal lengths and matching first corners. A lathe lays quads between
 * neighbouring meridians, while the ball and the sheet add their faces directly. Loft and Lathe
 * end with FaceOutwards because their input may run either way; the rest depend on the order in
 * which they list corners.
 */
#include "engine/model/Primitives.h"

#include <algorithm>
#include <cmath>

namespace engine::primitives {

namespace {

constexpr float FULL_TURN = 360.0f;
// A bevel may take this much of a side, so that two of them never cross.
constexpr float MAX_BEVEL_SHARE = 0.49f;
// Keeps the bevel of a needle-sharp corner from shooting across the outline.
constexpr float MIN_MITRE = 0.25f;

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Gives eight points even when `corner` is 0, so that any two sections can be bridged. The points
// then coincide in pairs, and welding drops the faces between them.
Solid::Loop Octagon(const Section& section, float corner) {
    const Vec2 outer = section.size * 0.5f;
    const Vec2 inner = outer - std::min(corner, MAX_BEVEL_SHARE * std::min(section.size.x, section.size.y));
    Solid::Loop loop;
    for (const Vec2& point : {Vec2(inner.x, outer.y), Vec2(outer.x, inner.y), Vec2(outer.x, -inner.y),
                              Vec2(inner.x, -outer.y), Vec2(-inner.x, -outer.y), Vec2(-outer.x, -inner.y),
                              Vec2(-outer.x, inner.y), Vec2(-inner.x, outer.y)}) {
        loop.push_back(section.center + Vec3(point.x, 0.0f, point.y));
    }
    return loop;
}

// The section a bevel's height in from an end of a loft.
Section Shoulder(const Section& end, const Section& neighbour, float bevel) {
    const float height = std::abs(neighbour.center.y - end.center.y);
    // A bevel of 0.1 on a stretch 0.5 high gives a share of 0.2. Sections at the same height give
    // 0, which avoids a division by zero and leaves the shoulder on the end itself.
    const float share = height > 0.0f ? std::min(bevel / height, MAX_BEVEL_SHARE) : 0.0f;
    return {glm::mix(end.center, neighbour.center, share), glm::mix(end.size, neighbour.size, share)};
}

Solid::Loop EndLoop(Section end, float bevel, float corner) {
    // The bevel comes off both sides: a size of 1 with a bevel of 0.1 leaves 0.8. A bevel wider
    // than the section shrinks it to a line or a point, never past its centre.
    end.size = glm::max(end.size - 2.0f * bevel, Vec2(0.0f));
    return Octagon(end, std::max(corner - bevel, 0.0f));
}

// The shoelace sum, which is positive for an anticlockwise outline. Its sign is what Extrusion
// needs.
float TwiceArea(const std::vector<Vec2>& outline) {
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    return area;
}

// An anticlockwise outline with every edge moved inwards by `inset`, then scaled and placed at z.
Solid::Loop InsetLoop(const std::vector<Vec2>& outline, float inset, float scale, float z) {
    const auto inwards = [](Vec2 from, Vec2 to) {
        return Vec2(Normalized({from.y - to.y, to.x - from.x, 0}));
    };
    Solid::Loop loop;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inwards(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 after = inwards(outline[i], outline[(i + 1) % outline.size()]);
        // Dividing by 1 + dot moves both edges by the full inset. At a square corner with normals
        // (1, 0) and (0, 1) the mitre is (1, 1); on a straight run it is the normal itself.
        const Vec2 mitre = (before + after) / std::max(1.0f + glm::dot(before, after), MIN_MITRE);
        // Only the outline is scaled, so a taper leaves the width of the bevel as it is.
        loop.emplace_back(outline[i] * scale + mitre * inset, z);
    }
    return loop;
}

// A Catmull-Rom curve through the points.
std::vector<Vec4> Smoothed(const std::vector<Vec4>& path, int steps) {
    std::vector<Vec4> curve;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec4 from = path[i];
        const Vec4 to = path[i + 1];
        // The tangent at an inner point is half the way between its neighbours; an end has just
        // one neighbour and uses the straight line to it. The radius in w is smoothed along with
        // the position.
        const Vec4 leaving = i > 0 ? (to - path[i - 1]) * 0.5f : to - from;
        const Vec4 arriving = i + 2 < path.size() ? (path[i + 2] - from) * 0.5f : to - from;
        for (int step = 0; step < steps; ++step) {
            const float t = Share(step, steps);
            const Vec4 bend = leaving * (1.0f - t) - arriving * t;
            // The bend vanishes at t = 0, so the curve passes through the given points. t stops
            // short of 1 because the next piece starts with that point; three points with 4 steps
            // give 9 points, counting the last one added below.
            curve.push_back(glm::mix(from, to, glm::smoothstep(0.0f, 1.0f, t)) + bend * t * (1.0f - t));
        }
    }
    curve.push_back(path.back());
    return curve;
}

void AddSphereTriangle(Solid& solid, Vec3 a, Vec3 b, Vec3 c, int detail) {
    const auto point = [&](int i, int j) {
        // Whole weights give neighbouring triangles exactly the same points along their common edge.
        return glm::normalize(a * static_cast<float>(detail - i - j) + b * static_cast<float>(i) +
                              c * static_cast<float>(j));
    };
    for (int i = 0; i < detail; ++i) {
        for (int j = 0; i + j < detail; ++j) {
            solid.AddFace({point(i, j), point(i + 1, j), point(i, j + 1)});
            // Between the upright triangles of a row lie inverted ones, one fewer than the
            // upright. A detail of 2 gives 3 upright and 1 inverted, which makes detail * detail.
            if (i + j + 1 < detail) {
                solid.AddFace({point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
            }
        }
    }
}

} // namespace

// Needs at least two sections. The end loops stay at the heights of the original ends but are
// narrowed by the bevel, while the shoulders keep the slope of the sides and replace the first and
// last sections.
Solid Loft(std::vector<Section> sections, float bevel, float corner) {
    const Solid::Loop first = EndLoop(sections.front(), bevel, corner);
    const Solid::Loop last = EndLoop(sections.back(), bevel, corner);
    // Worked out before the front is replaced: with just two sections, the neighbour of the last
    // one is the front, and it must still be the original.
    const Section lastShoulder = Shoulder(sections.back(), sections[sections.size() - 2], bevel);
    sections.front() = Shoulder(sections[0], sections[1], bevel);
    sections.back() = lastShoulder;

    Solid solid;
    solid.CapStart(first);
    solid.Bridge(first, Octagon(sections.front(), corner), true);
    for (size_t i = 1; i < sections.size(); ++i) {
        solid.Bridge(Octagon(sections[i - 1], corner), Octagon(sections[i], corner));
    }
    solid.Bridge(Octagon(sections.back(), corner), last, true);
    solid.CapEnd(last);
    solid.FaceOutwards();
    return solid;
}

Solid Lathe(std::vector<ProfilePoint> profile, int sides, float arc) {
    const ProfilePoint first = profile.front();
    const ProfilePoint last = profile.back();
    // An open profile gets a point on the axis at either end, which closes its top and bottom. The
    // comparison is exact, so a ring must repeat its first point to the digit.
    if (first.radius != last.radius || first.height != last.height) {
        profile.insert(profile.begin(), {0.0f, first.height});
        profile.push_back({0.0f, last.height});
    }
    const bool whole = arc >= FULL_TURN;
    const auto meridian = [&](int side) {
        // On a full turn the last meridian is computed as side 0, so the seam welds exactly. A
        // partial arc runs from minus half to plus half: 90 degrees with 3 sides puts meridians at
        // -45, -15, 15 and 45.
        const float angle = glm::radians(arc * (Share(whole ? side % sides : side, sides) - 0.5f));
        Solid::Loop loop;
        for (const ProfilePoint& point : profile) {
            loop.emplace_back(point.radius * std::sin(angle), point.height, point.radius * std::cos(angle));
        }
        return loop;
    };

    Solid solid;
    for (int side = 0; side < sides; ++side) {
        const Solid::Loop from = meridian(side);
        const Solid::Loop to = meridian(side + 1);
        for (size_t i = 1; i < profile.size(); ++i) {
            // Where one end of the band lies on the axis, two corners weld and the quad becomes a
            // triangle; a band wholly on the axis disappears.
            solid.AddFace({from[i - 1], to[i - 1], to[i], from[i]}, profile[i].bevel);
        }
    }
    if (!whole) {
        // The two cut faces look opposite ways, so one loop is reversed. All faces then wind
        // alike, and FaceOutwards can turn them together.
        solid.CapEnd(meridian(0));
        solid.CapStart(meridian(sides));
    }
    solid.FaceOutwards();
    return solid;
}

Solid Extrusion(std::vector<Vec2> outline, float depth, float bevel, float taper) {
    // InsetLoop takes the inward side from an anticlockwise order; a clockwise outline would grow
    // at the bevel instead of shrinking.
    if (TwiceArea(outline) < 0.0f) {
        std::ranges::reverse(outline);
    }
    // At most half the depth, so the two shoulders meet in the middle at worst and the band
    // between them welds away.
    const float rise = std::min(bevel, depth * 0.5f);
    const auto loop = [&](float inset, float z) {
        return InsetLoop(outline, inset, glm::mix(1.0f, taper, z / depth + 0.5f), z);
    };
    const Solid::Loop back = loop(bevel, -depth * 0.5f);
    const Solid::Loop backShoulder = loop(0.0f, rise - depth * 0.5f);
    const Solid::Loop frontShoulder = loop(0.0f, depth * 0.5f - rise);
    const Solid::Loop front = loop(bevel, depth * 0.5f);

    Solid solid;
    solid.CapStart(back);
    solid.Bridge(back, backShoulder, true);
    solid.Bridge(backShoulder, frontShoulder);
    solid.Bridge(frontShoulder, front, true);
    solid.CapEnd(front);
    return solid;
}

Solid Tube(const std::vector<Vec4>& path, int sides, int steps) {
    const std::vector<Vec4> curve = Smoothed(path, steps);
    Solid solid;
    Solid::Loop previous;
    // Each ring is turned from the one before by the least rotation, so the hose never twists.
    Quat frame(1.0f, 0.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < curve.size(); ++i) {
        // The direction runs from the point before to the point after, and at the ends from or to
        // the point itself. If those coincide there is no direction, and the ring keeps the
        // previous frame.
        const Vec3 along(curve[std::min(i + 1, curve.size() - 1)] - curve[i > 0 ? i - 1 : 0]);
        if (glm::length(along) > 0.0f) {
            frame = Quat(frame * Vec3(0.0f, 1.0f, 0.0f), glm::normalize(along)) * frame;
        }
        Solid::Loop loop;
        for (int side = 0; side < sides; ++side) {
            const float angle = glm::radians(FULL_TURN * Share(side, sides));
            // The smoothed radius can dip below zero between points, which would turn the ring
            // inside out. At 0 the ring welds into a single point.
            loop.push_back(Vec3(curve[i]) +
                           frame * Vec3(std::sin(angle), 0.0f, std::cos(angle)) * std::max(curve[i].w, 0.0f));
        }
        if (i == 0) {
            solid.CapStart(loop);
        } else {
            solid.Bridge(previous, loop);
        }
        previous = std::move(loop);
    }
    solid.CapEnd(previous);
    return solid;
}

Solid Geosphere(int detail) {
    // An icosahedron is two poles and a zigzag belt of ten points.
    constexpr int BELT_POINTS = 10;
    const auto belt = [](int i) {
        const float angle = glm::radians(FULL_TURN * Share(i % BELT_POINTS, BELT_POINTS));
        // Heights of 0.5 and -0.5 at a radius of 1 put the points, once normalized, at the
        // icosahedron's corners.
        return glm::normalize(Vec3(std::sin(angle), i % 2 == 0 ? 0.5f : -0.5f, std::cos(angle)));
    };
    const Vec3 pole(0.0f, 1.0f, 0.0f);
    Solid solid;
    // Each of the five passes adds one triangle at the top, two in the belt and one at the bottom.
    // Indices past 9 wrap round to the same points, so the last pass joins the first.
    for (int i = 0; i < BELT_POINTS; i += 2) {
        AddSphereTriangle(solid, pole, belt(i), belt(i + 2), detail);
        AddSphereTriangle(solid, belt(i), belt(i + 1), belt(i + 2), detail);
        AddSphereTriangle(solid, belt(i + 1), belt(i + 3), belt(i + 2), detail);
        AddSphereTriangle(solid, -pole, belt(i + 3), belt(i + 1), detail);
    }
    return solid;
}

Solid Sheet(Vec2 size, int columns, int rows) {
    const auto point = [&](int column, int row) {
        return Vec3(size.x * (Share(column, columns) - 0.5f), 0.0f, size.y * (Share(row, rows) - 0.5f));
    };
    Solid solid;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Going along z before x makes the normal point up.
            solid.AddFace({point(column, row), point(column, row + 1), point(column + 1, row + 1),
                           point(column + 1, row)});
        }
    }
    return solid;
}

} // namespace engine::primitives
