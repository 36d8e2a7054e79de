/*
 * Collects one camera's drawing as items in call order, with the corners of flat shapes gathered
 * in one shared array. Reset comes first in a frame, and each item copies the placement set last
 * before it was added.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Reset(const CameraView& newView, bool isCanvas) {
    view = newView;
    canvas = isCanvas;
    placement = {};
    items.clear();
    vertices.clear();
    lights.clear();
}

void DrawList::AddQuads(std::span<const Vertex> corners, const TriangleStyle& style) {
    // Leftover corners that make no whole quad are dropped: 10 become 8.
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
    // Only the mesh's address is kept, so a temporary must not be passed.
    items.push_back({placement, Mesh{style, &mesh, toWorld}});
}

void DrawList::AddFlat(std::span<const Vertex> corners, const TriangleStyle& style, bool quads) {
    if (corners.empty())
        return;
    // Taken before the corners are appended; an index stays right when the array moves as it
    // grows.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    items.push_back({placement, Triangles{style, first, static_cast<std::uint32_t>(corners.size()), quads}});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

} // namespace engine
