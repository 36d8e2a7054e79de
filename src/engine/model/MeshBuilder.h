#pragma once

#include <span>

#include "engine/model/Finish.h"
#include "engine/model/MeshData.h"
#include "engine/model/Solid.h"

namespace engine {

// Merges solids into one mesh, giving them normals and baking the look's shading into their vertices.
class MeshBuilder {
public:
    // `facePaints` has an entry for each face. `seed` picks the mottling.
    void Add(const Solid& solid, std::span<const Paint* const> facePaints, const Finish& finish, int seed);

    // Built meshes are kept for the whole run, so the mesh gives back the room that its lists grew into.
    MeshData Take();

private:
    void AddHull(const Solid& solid);
    std::uint8_t Slot(const Paint& paint);
    // Reuses an equal vertex among `candidates`, or adds this one to the mesh and to them.
    std::uint32_t VertexIndex(const MeshVertex& vertex, std::vector<std::uint32_t>& candidates);

    MeshData mesh;
};

} // namespace engine
