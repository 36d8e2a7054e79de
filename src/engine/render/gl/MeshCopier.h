#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Batch.h"

namespace engine {

// Writes one mesh of a draw list into the shared vertex lists: placed in the world and painted.
class MeshCopier {
public:
    MeshCopier(const DrawList::Mesh& mesh, const CameraView& view);

    // Returns the index of the first vertex.
    uint32_t AppendSurface(std::vector<LitVertex>& vertices) const;
    void AppendIndices(Indices& indices, uint32_t firstVertex) const;
    void AppendInk(std::vector<HullVertex>& vertices, Indices& indices) const;
    void AppendOutline(std::vector<HullVertex>& vertices, Indices& indices) const;

private:
    void AppendShifted(Indices& indices, std::span<const uint32_t> source, uint32_t firstVertex) const;
    void AppendHull(std::vector<HullVertex>& vertices, Indices& indices, Stroke stroke, float lift) const;
    Vec3 Place(Vec3 position) const { return linear * position + origin; }

    const MeshData& data;
    const MeshStyle& style;
    const CameraView& view;
    glm::mat3 linear;
    Vec3 origin;
    glm::mat3 normalMatrix;
    bool mirrored;
};

} // namespace engine
