#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The corners of the view in clip space, where it runs from -1 to 1 both ways.
constexpr std::array<Vec2, 4> VIEW_CORNERS{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
// How far, in clip space, a corner of the view may lie outside an edge that still counts as covering it:
// a twentieth of a pixel, which reaches none of a pixel's samples.
constexpr float COVER_TOLERANCE = 1e-4f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether a convex quad, whose corners go round it either way, holds every corner of the view.
bool CoversView(const std::array<Vec2, 4>& quad) {
    const float area = Cross(quad[2] - quad[0], quad[3] - quad[1]);
    if (area == 0) {
        return false;
    }
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 edge = quad[(i + 1) % quad.size()] - quad[i];
        const float limit = -COVER_TOLERANCE * glm::length(edge);
        for (const Vec2& corner : VIEW_CORNERS) {
            if (Cross(edge, corner - quad[i]) * glm::sign(area) < limit) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

void DrawList::Reset(const CameraView& newView, bool isCanvas) {
    view = newView;
    canvas = isCanvas;
    placement = {};
    items.clear();
    vertices.clear();
    lights.clear();
}

void DrawList::AddQuads(std::span<const Vertex> corners, const TriangleStyle& style) {
    AddFlat(corners.first(corners.size() / 4 * 4), style, true);
}

void DrawList::AddTriangles(std::span<const Vertex> corners, const TriangleStyle& style) {
    AddFlat(corners.first(corners.size() / 3 * 3), style, false);
}

void DrawList::AddPicture(Vec3 center, Vec3 right, Vec3 up, Color color, const TriangleStyle& style) {
    const std::array<Vertex, 4> corners{{
        {center - right - up, {0, 1}, color},
        {center - right + up, {0, 0}, color},
        {center + right + up, {1, 0}, color},
        {center + right - up, {1, 1}, color},
    }};
    AddQuads(corners, style);
}

void DrawList::AddMesh(const MeshData& mesh, const Mat4& toWorld, const MeshStyle& style) {
    items.push_back({placement, Mesh{style, &mesh, toWorld}});
}

// Only plain colours are known to be opaque: a picture may have holes, and a mask's clip lets the rest show.
bool DrawList::HidesWhatIsBelow() const {
    if (!canvas) {
        return false;
    }
    return std::ranges::any_of(items, [&](const Item& item) {
        const auto* flat = std::get_if<Triangles>(&item.shape);
        if (!flat || !flat->quads || flat->style.texture || flat->style.blend != Blend::ALPHA ||
            item.placement.clip) {
            return false;
        }
        const std::span<const Vertex> corners = VerticesOf(*flat);
        for (size_t first = 0; first < corners.size(); first += 4) {
            std::array<Vec2, 4> quad;
            bool opaque = true;
            for (size_t i = 0; i < quad.size(); ++i) {
                const Vertex& corner = corners[first + i];
                const Vec4 clip = view.WorldToClip() * Vec4(corner.position, 1);
                quad[i] = Vec2(clip) / clip.w;
                opaque &= corner.color.a >= 1 && clip.w > 0;
            }
            if (opaque && CoversView(quad)) {
                return true;
            }
        }
        return false;
    });
}

void DrawList::AddFlat(std::span<const Vertex> corners, const TriangleStyle& style, bool quads) {
    if (corners.empty())
        return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    items.push_back({placement, Triangles{style, first, static_cast<std::uint32_t>(corners.size()), quads}});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

} // namespace engine
