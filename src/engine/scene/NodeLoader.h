#pragma once

#include <vector>

#include "engine/data/Data.h"
#include "engine/scene/Node.h"

namespace engine {

// Builds nodes from content. docs/content.md describes the keys.
class NodeLoader {
public:
    // The new subtree is complete, with all its fields bound, but has had no call yet: it stays dormant
    // until its activity is refreshed. When `isSelfContained`, references may not lead out of it.
    static Node& Load(const Data& data, Node& parent, bool isSelfContained);

private:
    struct Unbound {
        Component* component;
        Data fields;
    };

    void Fill(Node& node, const Data& data);
    void AddComponents(Node& node, const std::vector<Data::Entry>& entries);

    std::vector<Unbound> unbound;
};

} // namespace engine
