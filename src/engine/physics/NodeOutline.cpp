/*
 * Walks the meshes on and below a node and reports their extent in that node's space. A recursive
 * visitor hands each mesh over with its matrix to the top node; one function merges bounds from
 * it, the other gathers vertices and thins them out. Children that are switched off are skipped
 * with all below them.
 */
#include "engine/physics/NodeOutline.h"

#include <functional>

#include "engine/model/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using MeshVisitor = std::function<void(const MeshData& mesh, const Mat4& toTop)>;

// Directions to the faces, edges and corners of a cube; each stands for its opposite too.
constexpr Vec3 PROBES[] = {{1, 0, 0}, {0, 1, 0},  {0, 0, 1}, {1, 1, 0},  {1, -1, 0}, {1, 0, 1},  {1, 0, -1},
                           {0, 1, 1}, {0, 1, -1}, {1, 1, 1}, {1, 1, -1}, {1, -1, 1}, {1, -1, -1}};

const MeshData* MeshOf(const Node& node) {
    auto* renderer = node.Get<MeshRenderer>();
    return renderer ? renderer->Mesh().get() : nullptr;
}

// Chains local poses, since world matrices cannot be inverted under a zero scale.
void VisitMeshes(const Node& node, const Mat4& toTop, const MeshVisitor& visit) {
    if (const MeshData* mesh = MeshOf(node)) {
        visit(*mesh, toTop);
    }
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf()) {
            const Mat4 toParent =
                ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            // The child's matrix goes on the right, so a vertex passes through the deepest pose
            // first and the top node's own pose is never applied.
            VisitMeshes(*child, toTop * toParent, visit);
        }
    }
}

} // namespace

Bounds BoundsOfShapes(const Node& node) {
    if (const MeshData* own = MeshOf(node)) {
        // Meshes further down are ignored here, so a bone with its own mesh is not widened by the
        // limbs attached to it.
        return own->bounds;
    }
    Bounds bounds;
    VisitMeshes(node, Mat4(1),
                [&](const MeshData& mesh, const Mat4& toTop) { bounds.Add(mesh.bounds.Transformed(toTop)); });
    return bounds;
}

std::vector<Vec3> OutermostPoints(const Node& node) {
    std::vector<Vec3> all;
    VisitMeshes(node, Mat4(1), [&](const MeshData& mesh, const Mat4& toTop) {
        for (const MeshVertex& vertex : mesh.vertices) {
            all.emplace_back(toTop * Vec4(vertex.position, 1));
        }
    });
    // Without points, minmax_element would return end iterators, which must not be dereferenced
    // below.
    if (all.empty()) {
        return {};
    }
    std::vector<Vec3> outermost;
    for (const Vec3& probe : PROBES) {
        const auto [nearest, farthest] =
            std::ranges::minmax_element(all, {}, [&](Vec3 point) { return glm::dot(point, probe); });
        // Each probe adds two points, so 13 probes give 26, often with repeats, however many
        // vertices there are. The probes need no equal length, as dot products are compared within
        // one probe only.
        outermost.insert(outermost.end(), {*nearest, *farthest});
    }
    return outermost;
}

} // namespace engine
