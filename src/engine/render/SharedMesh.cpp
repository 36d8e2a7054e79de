/*
 * Keeps meshes by the hash of their description, so equal lists share one.
 */
#include "engine/render/SharedMesh.h"

#include <unordered_map>

#include "engine/base/PerRun.h"
#include "engine/data/Data.h"
#include "engine/model/MeshData.h"
#include "engine/model/Shapes.h"

namespace engine {
namespace {

PerRun<std::unordered_map<uint64_t, std::shared_ptr<const MeshData>>> meshesByHash;

} // namespace

std::shared_ptr<const MeshData> SharedMesh(const Data& shapes) {
    // A new hash gets a null entry, which is the sign that the mesh must be built.
    std::shared_ptr<const MeshData>& mesh = (*meshesByHash)[shapes.Hash()];
    if (!mesh) {
        mesh = std::make_shared<MeshData>(BuildMesh(shapes));
    }
    return mesh;
}

} // namespace engine
