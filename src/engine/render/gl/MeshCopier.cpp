#include "engine/render/gl/MeshCopier.h"

#include "engine/model/MeshData.h"
#include "engine/render/Palette.h"

namespace engine {
namespace {

// Glaring, so that a paint that the palette lacks is noticed.
constexpr Color MISSING_PAINT{1, 0, 1, 1};
// Emission brightens a paint. What exceeds the threshold also shows by itself, or a red flash would be
// lost on a blue body.
constexpr float FLASH_THRESHOLD = 0.25f;
constexpr float FLASH_SHARE = 0.3f;
// Beyond this distance the ink line thins, down to half, so that it does not swamp small figures.
constexpr float FULL_INK_DISTANCE = 14;
// An outline is brought this far towards the eye, so that it shows around a plate that is sunk in a body.
constexpr float OUTLINE_LIFT = 0.35f;

std::vector<Vec3> PaintColors(const MeshData& data, const MeshStyle& style) {
    std::vector<Vec3> colors;
    for (const std::string& paint : data.paints) {
        const Color* color = style.palette ? style.palette->Find(paint) : nullptr;
        colors.push_back(Rgb(color ? *color : MISSING_PAINT));
    }
    return colors;
}

// Takes a point of the mesh to its place in the picture, whose top is at the far end of the second axis.
glm::mat4x2 UvMatrix(const Bounds& bounds, const MeshStyle& style) {
    const int across = style.mapping == Mapping::ZY ? 2 : 0;
    const int along = style.mapping == Mapping::XZ ? 2 : 1;
    const Vec3 perUnit = Reciprocal(bounds.Size());
    glm::mat4x2 matrix(0);
    matrix[across].x = perUnit[across] * style.tiling.x;
    matrix[along].y = -perUnit[along] * style.tiling.y;
    matrix[3] = style.textureOffset -
                Vec2(bounds.min[across] * matrix[across].x, bounds.max[along] * matrix[along].y);
    return matrix;
}

} // namespace

MeshCopier::MeshCopier(const DrawList::Mesh& mesh, const CameraView& view)
    : data(*mesh.data),
      style(mesh.style),
      view(view),
      linear(mesh.toWorld),
      origin(mesh.toWorld[3]),
      // Cofactors rather than the inverse: they survive a scale of zero.
      normalMatrix(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                   glm::cross(linear[0], linear[1])),
      mirrored(glm::determinant(linear) < 0) {
    if (mirrored) {
        normalMatrix = -normalMatrix;
    }
}

uint32_t MeshCopier::AppendSurface(std::vector<LitVertex>& vertices) const {
    const std::vector<Vec3> paints = PaintColors(data, style);
    const glm::mat4x2 toUv = UvMatrix(data.bounds, style);
    const Vec3 tint = Rgb(style.color);
    const Vec3 emission = Rgb(style.emission);
    const Vec3 flash = glm::max(emission - FLASH_THRESHOLD, 0.0f) * FLASH_SHARE;
    const float alpha = style.blend == Blend::OPAQUE ? 1 : Clamp01(style.color.a);
    const PackedColor finish =
        Pack({style.lit ? style.shine : 0, style.fogged, style.blend != Blend::ADDITIVE, style.hollow});

    const size_t first = vertices.size();
    for (const MeshVertex& vertex : data.vertices) {
        const Vec3 paint =
            vertex.paint == MeshVertex::NO_PAINT ? vertex.color : vertex.color * paints[vertex.paint];
        const float glow = style.lit ? vertex.glow : 1;
        vertices.push_back({Place(vertex.position), normalMatrix * vertex.normal,
                            Vec4(paint * tint * (1 - glow), alpha), paint * (tint * glow + emission) + flash,
                            style.texture ? toUv * Vec4(vertex.position, 1) : Vec2(0), finish});
    }
    return first;
}

void MeshCopier::AppendIndices(Indices& indices, uint32_t firstVertex) const {
    AppendShifted(indices, data.indices, firstVertex);
}

void MeshCopier::AppendShifted(Indices& indices, std::span<const uint32_t> source,
                               uint32_t firstVertex) const {
    const size_t start = indices.size();
    indices.resize(start + source.size());
    const auto shift = [firstVertex](uint32_t index) { return index + firstVertex; };
    // Read backwards, every triangle turns the other way round, which undoes a mirror.
    if (mirrored) {
        std::transform(source.rbegin(), source.rend(), indices.begin() + start, shift);
    } else {
        std::transform(source.begin(), source.end(), indices.begin() + start, shift);
    }
}

void MeshCopier::AppendInk(std::vector<HullVertex>& vertices, Indices& indices) const {
    const float distance = view.IsOrthographic() ? 0 : view.DepthOf(origin);
    const float thinning = std::max(FULL_INK_DISTANCE / std::max(distance, FULL_INK_DISTANCE), 0.5f);
    AppendHull(vertices, indices, {style.ink.width * thinning, style.ink.color.WithAlpha(style.fogged)}, 0);
}

void MeshCopier::AppendOutline(std::vector<HullVertex>& vertices, Indices& indices) const {
    const float lift = std::clamp(view.DepthOf(Place(data.bounds.Center())) / 8, 0.0f, OUTLINE_LIFT);
    AppendHull(vertices, indices, {style.outline.width, style.outline.color.WithAlpha(0)}, lift);
}

void MeshCopier::AppendHull(std::vector<HullVertex>& vertices, Indices& indices, Stroke stroke,
                            float lift) const {
    const PackedColor color = Pack(Vec4(Rgb(stroke.color), stroke.color.a));
    AppendShifted(indices, data.hullIndices, vertices.size());
    for (const HullPoint& point : data.hullPoints) {
        Vec3 position = Place(point.position);
        if (lift > 0) {
            position += view.TowardsEye(position) * lift;
        }
        vertices.push_back({Vec4(position, stroke.width), normalMatrix * point.normal, color});
    }
}

} // namespace engine
