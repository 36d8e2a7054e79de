#pragma once

#include "engine/data/Links.h"
#include "engine/scene/Node.h"

namespace engine {

// Resolves the paths that one node's components give for their references. A name means the nearest node
// of that name: below this one if there is any, else below its parent, and so on up to `top`.
class NodePaths : public Links {
public:
    NodePaths(Node& origin, Node& top) : origin(origin), top(top) {}

    Object& Resolve(const Data& path, Filter isWanted, std::string_view typeName) const override;
    Object* Counterpart(Object* original) const override { return original; }

private:
    Node& origin;
    Node& top;
};

} // namespace engine
