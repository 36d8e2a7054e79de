/*
 * Declares the one-use worker that copies a subtree and redirects the references inside it.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/data/Links.h"
#include "engine/scene/Node.h"

namespace engine {

// The work behind Node::Clone.
class NodeCloner : private Links {
public:
    static Node& Clone(Node& original, Node& parent);

private:
    Node& CopyTree(Node& original, Node& parent);

    Object& Resolve(const Data& path, Filter isWanted, std::string_view typeName) const override;
    Object* Counterpart(Object* original) const override;

    // Filled by CopyTree and complete before the first field is copied, so references may lead
    // forward.
    std::unordered_map<Object*, Object*> counterparts;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace engine
