/*
 * Pushes a solid's points along their normals by seeded noise and picks each face's paint from the
 * mean level of its corners. Bind keeps the bands sorted, which PaintAt's search needs. The
 * returned pointers lead to `base` or into this object's bands, so both must outlive their use.
 */
#include "engine/model/Relief.h"

#include "engine/data/Fields.h"
#include "engine/data/Words.h"
#include "engine/math/Bounds.h"
#include "engine/model/Noise.h"

namespace engine {
namespace {

// Without a grain, a few hills fit across the shape whatever its size.
float DefaultGrain(const Solid& solid) {
    constexpr float HILLS_ACROSS = 4;
    Bounds bounds;
    for (const Vec3& point : solid.Points()) {
        bounds.Add(point);
    }
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z}) / HILLS_ACROSS;
}

} // namespace

void Relief::Bind(Fields& fields) {
    fields.Optional("rough", height);
    fields.Optional("grain", grain);
    fields.Optional("sea", sea);
    if (Data table; fields.Optional("bands", table)) {
        for (const Data::Entry& entry : table.Entries()) {
            bands.push_back({Fields::Read<float>(KeyOf(entry)), Fields::Read<Paint>(entry.value)});
        }
        std::ranges::sort(bands, {}, &Band::from);
    }
}

std::vector<const Paint*> Relief::Apply(Solid& solid, const Paint& base, int seed) const {
    if (height == 0 && bands.empty()) {
        return std::vector(solid.Faces().size(), &base);
    }
    const float hillSize = grain > 0 ? grain : DefaultGrain(solid);
    // Taken before any point moves, so that no point's direction depends on neighbours already
    // shifted.
    const std::vector<Vec3> normals = solid.PointNormals();
    std::vector<float> levels;
    for (int i = 0; i < std::ssize(normals); ++i) {
        const Vec3 point = solid.Points()[i];
        levels.push_back(noise::Hills(point / hillSize, seed));
        // `sea` limits the movement but not the stored level. With a sea of 0, a level of -0.6
        // stays on the surface yet is still painted as -0.6.
        solid.MovePoint(i, point + normals[i] * height * std::max(levels.back(), sea));
    }

    std::vector<const Paint*> paints;
    for (const Solid::Face& face : solid.Faces()) {
        float sum = 0;
        for (const int corner : face.Corners()) {
            sum += levels[corner];
        }
        paints.push_back(&PaintAt(sum / static_cast<float>(face.count), base));
    }
    return paints;
}

const Paint& Relief::PaintAt(float level, const Paint& base) const {
    // A band includes its own start: with bands from 0 and 0.5, a level of 0.5 takes the second,
    // 0.2 the first and -0.1 the base.
    const auto above = std::ranges::upper_bound(bands, level, {}, &Band::from);
    return above == bands.begin() ? base : std::prev(above)->paint;
}

} // namespace engine
