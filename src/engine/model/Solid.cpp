/*
 * Holds a surface as faces that index a shared list of points. Each corner added goes through
 * Weld, so neighbouring faces share points, and PointNormals can blend across them. The order of a
 * face's corners decides which way it looks, so whatever mirrors or reorients the solid must
 * reverse that order through Flip.
 */
#include "engine/model/Solid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Points that round to the same multiple of 0.00005 units on all three axes become one.
constexpr float WELD_STEPS_PER_UNIT = 20000.0f;

// Sums a fan of triangles from the first corner, giving twice the area along the normal. Triangles
// that fold back in a concave loop subtract, so the direction still holds.
Vec3 AreaVector(const Solid::Loop& loop) {
    Vec3 sum(0.0f);
    for (size_t i = 2; i < loop.size(); ++i) {
        sum += glm::cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
    }
    return sum;
}

// Whether the corner can be cut off: it is convex, and no other corner lies in the triangle it leaves.
bool IsEar(const Solid::Loop& loop, size_t corner, Vec3 normal) {
    const Vec3 a = loop[(corner + loop.size() - 1) % loop.size()];
    const Vec3 b = loop[corner];
    const Vec3 c = loop[(corner + 1) % loop.size()];
    const auto side = [&](Vec3 from, Vec3 to, Vec3 point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    return side(a, b, c) > 0.0f && std::ranges::none_of(loop, [&](Vec3 point) {
               const bool ownCorner = point == a || point == b || point == c;
               // A point on the triangle's border counts as inside, so a cut never runs through
               // another corner.
               return !ownCorner && side(a, b, point) >= 0.0f && side(b, c, point) >= 0.0f &&
                      side(c, a, point) >= 0.0f;
           });
}

} // namespace

void Solid::AddFace(std::initializer_list<Vec3> corners, bool bevel) {
    Face face{.bevel = bevel};
    for (const Vec3& corner : corners) {
        const int index = Weld(corner);
        // A quad whose corners weld to 4, 4, 7 and 9 is kept as the triangle 4, 7, 9; with fewer
        // than three distinct corners it is dropped.
        if (std::ranges::count(face.Corners(), index) == 0) {
            face.corners[face.count++] = index;
        }
    }
    if (face.count >= 3) {
        faces.push_back(face);
    }
}

void Solid::Bridge(const Loop& from, const Loop& to, bool bevel) {
    for (size_t i = 0; i < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        AddFace({from[i], from[next], to[next], to[i]}, bevel);
    }
}

void Solid::CapStart(Loop loop) {
    std::ranges::reverse(loop);
    CapEnd(std::move(loop));
}

void Solid::CapEnd(Loop loop) {
    // Neighbouring points that coincide, as in an octagon without cut corners, would form ears
    // without area.
    loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
    if (loop.size() > 1 && loop.front() == loop.back()) {
        loop.pop_back();
    }
    // Taken once from the whole loop, as the reference by which each corner is judged convex while
    // the loop shrinks.
    const Vec3 normal = AreaVector(loop);
    while (loop.size() >= 3) {
        size_t ear = 0;
        while (ear < loop.size() && !IsEar(loop, ear, normal)) {
            ++ear;
        }
        // What remains has no convex corner to cut, as when its points lie on one line, and gets
        // no face.
        if (ear == loop.size()) {
            return;
        }
        AddFace({loop[(ear + loop.size() - 1) % loop.size()], loop[ear], loop[(ear + 1) % loop.size()]});
        loop.erase(loop.begin() + static_cast<long>(ear));
    }
}

void Solid::FaceOutwards() {
    float volume = 0.0f;
    for (const Face& face : faces) {
        for (int i = 2; i < face.count; ++i) {
            // Each triangle adds six times the signed volume of its tetrahedron with the origin.
            // For a closed surface the sum is positive when the faces look outwards, wherever the
            // origin lies.
            volume += glm::dot(points[face.corners[0]],
                               glm::cross(points[face.corners[i - 1]], points[face.corners[i]]));
        }
    }
    if (volume < 0.0f) {
        Flip();
    }
}

void Solid::Transform(const Mat4& transform) {
    for (Vec3& point : points) {
        point = Vec3(transform * Vec4(point, 1.0f));
    }
    // The keys belong to the old positions, and a face added later would weld to the wrong points.
    // Such a face shares no points with the earlier ones.
    pointAt.clear();
    // A mirroring transform turns every face inside out.
    if (glm::determinant(transform) < 0.0f) {
        Flip();
    }
}

Vec3 Solid::Normal(const Face& face) const {
    // The diagonals give a fair normal for a twisted quad too; a triangle's fourth corner is its first.
    const auto corner = [&](int i) { return points[face.corners[i % face.count]]; };
    return Normalized(glm::cross(corner(2) - corner(0), corner(3) - corner(1)));
}

std::vector<Vec3> Solid::PointNormals() const {
    std::vector<Vec3> normals(points.size(), Vec3(0.0f));
    for (const Face& face : faces) {
        const Vec3 normal = Normal(face);
        for (int i = 0; i < face.count; ++i) {
            // Weighting by angle makes the result independent of how a flat side is split: two
            // triangles with 45 degrees each count as much as one square corner.
            normals[face.corners[i]] += normal * CornerAngle(face, i);
        }
    }
    std::ranges::transform(normals, normals.begin(), Normalized);
    return normals;
}

float Solid::CornerAngle(const Face& face, int corner) const {
    const Vec3 point = points[face.corners[corner]];
    const Vec3 toNext = Normalized(points[face.corners[(corner + 1) % face.count]] - point);
    const Vec3 toPrevious = Normalized(points[face.corners[(corner + face.count - 1) % face.count]] - point);
    // Rounding can carry the dot product just past 1, where acos gives no number.
    return std::acos(std::clamp(glm::dot(toNext, toPrevious), -1.0f, 1.0f));
}

int Solid::Weld(Vec3 position) {
    const Vec3 steps = position * WELD_STEPS_PER_UNIT;
    const std::array key{std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
    // The index is used only if the key is new; otherwise the point stored first keeps its
    // position.
    const auto [entry, isNew] = pointAt.try_emplace(key, static_cast<int>(points.size()));
    if (isNew) {
        points.push_back(position);
    }
    return entry->second;
}

void Solid::Flip() {
    // The first corner stays first, so that a mirrored quad splits along the mirrored diagonal.
    for (Face& face : faces) {
        std::reverse(face.corners.begin() + 1, face.corners.begin() + face.count);
    }
}

} // namespace engine
