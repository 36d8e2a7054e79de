#pragma once

#include <optional>
#include <span>

#include "engine/render/Cover.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/Batch.h"

namespace engine {

// Writes one mesh of a draw list into a view's geometry: placed in the world and painted. Each pass gets
// only the triangles that face its way, which halves what the driver is sent.
class MeshCopier {
public:
    // Appends the surface's vertices.
    MeshCopier(const DrawList::Mesh& mesh, const CameraView& view, Geometry& geometry);

    // From now on, the triangles of the surface and its lines that the cover wholly hides, at that place in
    // the order, are left out. The shadow is not, since it falls elsewhere.
    void LeaveOutUnder(const Cover& hiding, int place);
    // From now on, the triangles of the surface and its lines that lie wholly beyond one side of the view
    // are left out, as the driver would drop them unseen. Nothing changes for a mesh whose box the view
    // holds whole. `pixelOfStroke` is, in clip space, how far a line's edge lies out for each unit of width.
    void LeaveOutOffView(Vec2 pixelOfStroke);

    void AppendSurface(Indices& indices) const;
    void AppendShadow(Vec3 towardsSun) const;
    void AppendInk(Indices& indices) const;
    void AppendOutline(Indices& indices) const;

private:
    void AppendVertices() const;
    void AppendHull(Indices& indices, Stroke stroke, float lift, Vec4 target) const;
    // Those of the triangles that face the target, which is a position when its w is 1 and a direction
    // when it is 0. Negated, it picks those that face away. With `outside`, the sides of the view that each
    // vertex lies beyond, those wholly beyond one side are left out.
    template <class PlacedVertex>
    void AppendFacing(Indices& indices, const Indices& triangles, const std::vector<PlacedVertex>& vertices,
                      uint32_t firstVertex, Vec4 target, const std::vector<Vec3>* projected = nullptr,
                      const std::vector<std::uint8_t>* outside = nullptr) const;
    // Where each vertex from the first on lies on the screen, with z 0 behind the eye.
    template <class PlacedVertex>
    std::vector<Vec3> Project(const std::vector<PlacedVertex>& vertices, size_t first) const;
    bool IsHidden(const std::vector<Vec3>& projected, glm::uvec3 corners, float margin) const;
    // For each vertex from the first on, a bit for each side of the view that it lies beyond by more than
    // `reach` along x and y, as a share of w.
    template <class PlacedVertex>
    std::vector<std::uint8_t> SidesBeyondView(const std::vector<PlacedVertex>& vertices, size_t first,
                                              Vec2 reach) const;
    static bool IsOffView(const std::vector<std::uint8_t>& outside, glm::uvec3 corners);

    const MeshData& data;
    const MeshStyle& style;
    const CameraView& view;
    Geometry& geometry;
    const Mat4& toWorld;
    glm::mat3 normalMatrix;
    bool mirrored;
    uint32_t firstLit;
    const Cover* cover = nullptr;
    int coverPlace = 0;
    std::vector<Vec3> surfaceOnScreen;
    // Given once the mesh is found to reach beyond the view, and the sides of it that each vertex of the
    // surface lies beyond.
    std::optional<Vec2> strokePixel;
    std::vector<std::uint8_t> surfaceOutside;
};

} // namespace engine
