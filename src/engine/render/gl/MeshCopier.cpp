#include "engine/render/gl/MeshCopier.h"

#include "engine/model/MeshData.h"
#include "engine/render/Palette.h"
#include "engine/render/gl/Shaders.h"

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
// Room round a triangle of lines for their width, in clip space.
constexpr float LINE_MARGIN = 0.01f;

std::vector<Vec3> PaintColors(const MeshData& data, const Palette* palette) {
    std::vector<Vec3> colors;
    for (const std::string& paint : data.paints) {
        const Color* color = palette ? palette->Find(paint) : nullptr;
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

// Room for the driver's own rounding, as a share of w, where it judges a point beyond a side of the view.
constexpr float CLIP_SLACK = 1e-5f;

// A bit for each side of the view that a point in clip space lies beyond, by more than `reach` along x and y
// (a share of w), which is as far as a line's vertex may be pushed out.
std::uint8_t SidesBeyond(Vec4 clip, Vec2 reach = Vec2(0)) {
    std::uint8_t sides = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float room = (axis < 2 ? reach[axis] + CLIP_SLACK : CLIP_SLACK) * std::abs(clip.w);
        sides |= static_cast<std::uint8_t>((clip[axis] < -clip.w - room ? 1U : 0U) << (2 * axis));
        sides |= static_cast<std::uint8_t>((clip[axis] > clip.w + room ? 1U : 0U) << (2 * axis + 1));
    }
    return sides;
}

// Cofactors rather than the inverse, since they survive a scale of zero.
glm::mat3 Cofactors(const glm::mat3& matrix) {
    return {glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]),
            glm::cross(matrix[0], matrix[1])};
}

} // namespace

MeshCopier::MeshCopier(const DrawList::Mesh& mesh, const CameraView& view, Geometry& geometry)
    : data(*mesh.data),
      style(mesh.style),
      view(view),
      geometry(geometry),
      toWorld(mesh.toWorld),
      normalMatrix(Cofactors(toWorld)),
      mirrored(glm::determinant(glm::mat3(toWorld)) < 0),
      firstLit(geometry.lit.size()) {
    if (mirrored) {
        normalMatrix = -normalMatrix;
    }
    AppendVertices();
}

void MeshCopier::LeaveOutUnder(const Cover& hiding, int place) {
    cover = &hiding;
    coverPlace = place;
    surfaceOnScreen = Project(geometry.lit, firstLit);
}

void MeshCopier::LeaveOutOffView(Vec2 pixelOfStroke) {
    std::uint8_t beyondAny = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 share(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 point = toWorld * Vec4(glm::mix(data.bounds.min, data.bounds.max, share), 1);
        beyondAny |= SidesBeyond(view.WorldToClip() * Vec4(point, 1));
    }
    if (beyondAny != 0) {
        strokePixel = pixelOfStroke;
        surfaceOutside = SidesBeyondView(geometry.lit, firstLit, Vec2(0));
    }
}

void MeshCopier::AppendSurface(Indices& indices) const {
    const std::vector<Vec3>* projected = cover ? &surfaceOnScreen : nullptr;
    const std::vector<std::uint8_t>* outside = strokePixel ? &surfaceOutside : nullptr;
    AppendFacing(indices, data.indices, geometry.lit, firstLit, view.Eye(), projected, outside);
    if (style.twoSided) {
        AppendFacing(indices, data.indices, geometry.lit, firstLit, -view.Eye(), projected, outside);
    }
}

// Those of its triangles that lie wholly beyond a side of the view, flattened as the shader flattens them,
// are left out.
void MeshCopier::AppendShadow(Vec3 towardsSun) const {
    const Vec2 slope(-towardsSun.x, -towardsSun.z);
    const auto flatten = [&](Vec3 point) {
        const float height = std::max(point.y, 0.0f);
        return view.WorldToClip() *
               Vec4(point.x + slope.x * height, shaders::SHADOW_LIFT, point.z + slope.y * height, 1);
    };
    // Flattening is linear within the world's box once its heights are clamped as the shader clamps them.
    const Bounds box = data.bounds.Transformed(toWorld);
    std::uint8_t beyondAny = 0;
    for (int corner = 0; corner < 8; ++corner) {
        beyondAny |=
            SidesBeyond(flatten(glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2))));
    }
    std::vector<std::uint8_t> outside;
    if (beyondAny != 0) {
        outside.reserve(geometry.lit.size() - firstLit);
        for (size_t i = firstLit; i < geometry.lit.size(); ++i) {
            outside.push_back(SidesBeyond(flatten(geometry.lit[i].position)));
        }
    }
    AppendFacing(geometry.shadows, data.indices, geometry.lit, firstLit, Vec4(towardsSun, 0), nullptr,
                 beyondAny != 0 ? &outside : nullptr);
}

// The far side of a swollen copy of the mesh, so that the line also runs between the parts of a body.
void MeshCopier::AppendInk(Indices& indices) const {
    const float distance = view.IsOrthographic() ? 0 : view.DepthOf(toWorld[3]);
    const float thinning = std::max(FULL_INK_DISTANCE / std::max(distance, FULL_INK_DISTANCE), 0.5f);
    AppendHull(indices, {style.ink.width * thinning, style.ink.color.WithAlpha(style.fogged)}, 0,
               -view.Eye());
}

// The near side of a swollen copy, out of which the mesh's own silhouette is cut when it is drawn.
void MeshCopier::AppendOutline(Indices& indices) const {
    const float depth = view.DepthOf(toWorld * Vec4(data.bounds.Center(), 1));
    const float lift = std::clamp(depth / 8, 0.0f, OUTLINE_LIFT);
    AppendHull(indices, {style.outline.width, style.outline.color.WithAlpha(0)}, lift, view.Eye());
}

void MeshCopier::AppendVertices() const {
    const std::vector<Vec3> paints = PaintColors(data, style.palette);
    const std::vector<Vec3> glows = style.emissionPalette ? PaintColors(data, style.emissionPalette) : paints;
    const glm::mat4x2 toUv = UvMatrix(data.bounds, style);
    const Vec3 tint = Rgb(style.color);
    const Vec3 emission = Rgb(style.emission);
    const Vec3 flash = glm::max(emission - FLASH_THRESHOLD, 0.0f) * FLASH_SHARE;
    const float alpha = style.blend == Blend::OPAQUE ? 1 : Clamp01(style.color.a);
    const PackedColor finish =
        Pack({style.lit ? style.shine : 0, style.fogged, style.blend != Blend::ADDITIVE, style.hollow});

    for (const MeshVertex& vertex : data.vertices) {
        const bool painted = vertex.paint != MeshVertex::NO_PAINT;
        const Vec3 paint = painted ? vertex.color * paints[vertex.paint] : vertex.color;
        const Vec3 glowPaint = painted ? vertex.color * glows[vertex.paint] : vertex.color;
        const float glow = style.lit ? vertex.glow : 1;
        const Vec4 position(vertex.position, 1);
        geometry.lit.push_back({toWorld * position, normalMatrix * vertex.normal,
                                Vec4(paint * tint * (1 - glow), alpha),
                                paint * tint * glow + glowPaint * emission + flash,
                                style.texture ? toUv * position : Vec2(0), finish});
    }
}

void MeshCopier::AppendHull(Indices& indices, Stroke stroke, float lift, Vec4 target) const {
    const PackedColor color = Pack(Vec4(Rgb(stroke.color), stroke.color.a));
    const size_t first = geometry.hull.size();
    for (const HullPoint& point : data.hullPoints) {
        Vec3 position = toWorld * Vec4(point.position, 1);
        if (lift > 0) {
            position += view.TowardsEye(position) * lift;
        }
        geometry.hull.push_back({position, stroke.width, normalMatrix * point.normal, color});
    }
    const std::vector<Vec3> projected = cover ? Project(geometry.hull, first) : std::vector<Vec3>();
    const std::vector<std::uint8_t> outside =
        strokePixel ? SidesBeyondView(geometry.hull, first, *strokePixel * stroke.width)
                    : std::vector<std::uint8_t>();
    AppendFacing(indices, data.hullIndices, geometry.hull, first, target, cover ? &projected : nullptr,
                 strokePixel ? &outside : nullptr);
}

template <class PlacedVertex>
std::vector<std::uint8_t> MeshCopier::SidesBeyondView(const std::vector<PlacedVertex>& vertices, size_t first,
                                                      Vec2 reach) const {
    std::vector<std::uint8_t> sides;
    sides.reserve(vertices.size() - first);
    for (size_t i = first; i < vertices.size(); ++i) {
        sides.push_back(SidesBeyond(view.WorldToClip() * Vec4(vertices[i].position, 1), reach));
    }
    return sides;
}

template <class PlacedVertex>
std::vector<Vec3> MeshCopier::Project(const std::vector<PlacedVertex>& vertices, size_t first) const {
    std::vector<Vec3> projected;
    projected.reserve(vertices.size() - first);
    for (size_t i = first; i < vertices.size(); ++i) {
        const Vec4 clip = view.WorldToClip() * Vec4(vertices[i].position, 1);
        projected.push_back(clip.w > 0 ? Vec3(Vec2(clip) / clip.w, 1) : Vec3(0));
    }
    return projected;
}

bool MeshCopier::IsHidden(const std::vector<Vec3>& projected, glm::uvec3 corners, float margin) const {
    const Vec3 a = projected[corners.x];
    const Vec3 b = projected[corners.y];
    const Vec3 c = projected[corners.z];
    if (a.z == 0 || b.z == 0 || c.z == 0) {
        return false;
    }
    const Vec2 low = glm::min(Vec2(a), glm::min(Vec2(b), Vec2(c))) - margin;
    const Vec2 high = glm::max(Vec2(a), glm::max(Vec2(b), Vec2(c))) + margin;
    return cover->Hides({low, high}, coverPlace);
}

bool MeshCopier::IsOffView(const std::vector<std::uint8_t>& outside, glm::uvec3 corners) {
    return (outside[corners.x] & outside[corners.y] & outside[corners.z]) != 0;
}

template <class PlacedVertex>
void MeshCopier::AppendFacing(Indices& indices, const Indices& triangles,
                              const std::vector<PlacedVertex>& vertices, uint32_t firstVertex, Vec4 target,
                              const std::vector<Vec3>* projected,
                              const std::vector<std::uint8_t>* outside) const {
    if (mirrored) {
        target = -target;
    }
    // Lines swell past their triangles; surfaces only by the mesh's own rounding.
    const float margin = std::is_same_v<PlacedVertex, HullVertex> ? LINE_MARGIN : 0;
    // Facing is the cheapest test and rules out half, so it goes first.
    for (size_t i = 0; i < triangles.size(); i += 3) {
        const glm::uvec3 own(triangles[i], triangles[i + 1], triangles[i + 2]);
        const glm::uvec3 corners = own + firstVertex;
        const Vec3 first = vertices[corners.x].position;
        const Vec3 normal =
            glm::cross(vertices[corners.y].position - first, vertices[corners.z].position - first);
        const bool facing = glm::dot(normal, Vec3(target) - first * target.w) > 0;
        if (!facing || (projected && IsHidden(*projected, own, margin)) ||
            (outside && IsOffView(*outside, own))) {
            continue;
        }
        indices.push_back(corners.x);
        indices.push_back(corners.y);
        indices.push_back(corners.z);
    }
}

} // namespace engine
