#pragma once

#include <memory>

#include "engine/model/MeshData.h"

// Lists of shapes, as docs/content/models.md describes them.

namespace engine {

class Data;

// Fails with file and line on whatever BuildMesh would, at a fraction of the cost.
void CheckShapes(const Data& shapes);

// Equal shapes give the same mesh, which is built once per run.
std::shared_ptr<const MeshData> BuildMesh(const Data& shapes);

} // namespace engine
