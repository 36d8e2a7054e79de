#pragma once

#include <memory>

namespace engine {

class Data;
struct MeshData;

// The mesh of a list of shapes, built once per run however often and wherever the list is written.
std::shared_ptr<const MeshData> SharedMesh(const Data& shapes);

} // namespace engine
