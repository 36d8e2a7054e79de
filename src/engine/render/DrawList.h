#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawStyle.h"

namespace engine {

struct MeshData;

// A point light, in the world.
struct PointLight {
    Vec3 position{0};
    float range = 1;
    Vec3 radiance{0};
};

// Everything one camera is to draw in one frame, as plain data. Vertices are copied in; meshes, textures
// and palettes are only pointed to, so they must last until the frame is drawn.
class DrawList {
public:
    // What the walk through the scene knows about the node that is being drawn.
    struct Placement {
        int layer = 0;
        float depth = 0;
        std::optional<Rect> clip;
    };

    struct Triangles {
        TriangleStyle style;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        // Four vertices at a time make a quad; otherwise three make a triangle.
        bool quads = false;
    };

    struct Mesh {
        MeshStyle style;
        const MeshData* data = nullptr;
        Mat4 toWorld{1};
    };

    struct Item {
        Placement placement;
        std::variant<Triangles, Mesh> shape;
    };

    // Empties the list for another frame. A canvas is drawn in the order of its items, without fog,
    // shadows or point lights.
    void Reset(const CameraView& newView, bool isCanvas);
    void SetPlacement(const Placement& next) { placement = next; }

    const CameraView& View() const { return view; }
    bool IsCanvas() const { return canvas; }

    // Four vertices to a quad, in order around it.
    void AddQuads(std::span<const Vertex> corners, const TriangleStyle& style);
    // Three vertices to a triangle.
    void AddTriangles(std::span<const Vertex> corners, const TriangleStyle& style);
    // A whole picture on the parallelogram that reaches `right` and `up` from its centre.
    void AddPicture(Vec3 center, Vec3 right, Vec3 up, Color color, const TriangleStyle& style);
    void AddMesh(const MeshData& mesh, const Mat4& toWorld, const MeshStyle& style);
    void AddLight(const PointLight& light) { lights.push_back(light); }

    std::span<const Item> Items() const { return items; }
    std::span<const Vertex> VerticesOf(const Triangles& triangles) const {
        return std::span(vertices).subspan(triangles.firstVertex, triangles.vertexCount);
    }
    std::span<const PointLight> Lights() const { return lights; }

private:
    void AddFlat(std::span<const Vertex> corners, const TriangleStyle& style, bool quads);

    CameraView view;
    bool canvas = false;
    Placement placement;
    std::vector<Item> items;
    std::vector<Vertex> vertices;
    std::vector<PointLight> lights;
};

} // namespace engine
