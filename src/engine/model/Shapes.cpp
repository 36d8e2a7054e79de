#include "engine/model/Shapes.h"

#include <unordered_map>

#include "engine/base/PerRun.h"
#include "engine/data/Fields.h"
#include "engine/model/MeshBuilder.h"
#include "engine/model/Shape.h"

namespace engine {
namespace {

// By the hash of their shapes. An empty entry has been checked but not yet built.
PerRun<std::unordered_map<uint64_t, std::shared_ptr<const MeshData>>> meshes;

} // namespace

void CheckShapes(const Data& shapes) {
    if (!meshes->contains(shapes.Hash())) {
        Fields::Read<std::vector<Shape>>(shapes);
        meshes->emplace(shapes.Hash(), nullptr);
    }
}

std::shared_ptr<const MeshData> BuildMesh(const Data& shapes) {
    if (const auto found = meshes->find(shapes.Hash()); found != meshes->end() && found->second) {
        return found->second;
    }
    MeshBuilder builder;
    for (const Shape& shape : Fields::Read<std::vector<Shape>>(shapes)) {
        shape.AddTo(builder, {});
    }
    return (*meshes)[shapes.Hash()] = std::make_shared<const MeshData>(builder.Take());
}

} // namespace engine
