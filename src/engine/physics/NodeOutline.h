#pragma once

#include <vector>

#include "engine/math/Bounds.h"

// What physics reads from the meshes of a model. Both results are in the node's own space.

namespace engine {

class Node;

// Around the node's own shapes or, when it has none, around those below it.
Bounds BoundsOfShapes(const Node& node);

// A few outermost points of the shapes on and below the node, whose hull wraps them closely.
std::vector<Vec3> OutermostPoints(const Node& node);

} // namespace engine
