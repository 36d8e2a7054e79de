/*
 * Finds the node or component that a path in content refers to. Resolve walks the path name by
 * name; its first name is looked for ever further from the origin by Nearest, later ones just
 * below the node reached so far by Below. A name that is missing or ambiguous is reported against
 * the path's place in the content.
 */
#include "engine/scene/NodePaths.h"

#include <fmt/format.h>

namespace engine {
namespace {

bool Anything(const Object& /*object*/) {
    return true;
}

// The node itself comes before its components, and among those the first that fits.
Object* WantedOf(Node& node, Links::Filter isWanted) {
    if (isWanted(node)) {
        return &node;
    }
    for (const auto& component : node.Components()) {
        if (isWanted(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

// One name of a path.
struct Step {
    std::string_view name;
    Links::Filter isWanted;
    const Data& path;

    bool Matches(Node& node) const { return node.Name() == name && WantedOf(node, isWanted); }

    // The shallowest match below `scope`, leaving out the subtree that has been searched already.
    Node* Below(const Node& scope, const Node* searched = nullptr) const {
        for (std::vector<Node*> level = scope.Children(); !level.empty();) {
            Node* found = nullptr;
            std::vector<Node*> deeper;
            for (Node* node : level) {
                if (node == searched || node->IsDestroyed()) {
                    continue;
                }
                // The exchange yields the earlier match, so a second one on the same level fails.
                // A namesake on a deeper level does not count.
                if (Matches(*node) && std::exchange(found, node)) {
                    path.Fail(fmt::format("'{}' is ambiguous below {}", name, scope.Path()));
                }
                deeper.insert(deeper.end(), node->Children().begin(), node->Children().end());
            }
            if (found) {
                return found;
            }
            level = std::move(deeper);
        }
        return nullptr;
    }

    Node* Nearest(Node& origin, const Node& top) const {
        const Node* searched = nullptr;
        // Each round moves one parent up and skips the subtree just searched. The origin must lie
        // inside `top`, since reaching `top` is what ends the climb.
        for (Node* scope = &origin; searched != &top; searched = std::exchange(scope, scope->Parent())) {
            if (Node* found = Below(*scope, searched)) {
                return found;
            }
            if (Matches(*scope)) {
                return scope;
            }
        }
        return nullptr;
    }
};

} // namespace

Object& NodePaths::Resolve(const Data& path, Filter isWanted, std::string_view typeName) const {
    std::string_view rest = path.Text();
    Node* node = &origin;
    for (bool isFirst = true; node && !rest.empty(); isFirst = false) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
        // Just the last name has to lead to something wanted; those before it may be any node.
        const Step step{name, rest.empty() ? isWanted : Anything, path};
        // A leading slash gives an empty first name, so "/a" looks for a below `top`.
        if (name.empty()) {
            node = &top;
        } else if (name == "..") {
            node = node->Parent();
        } else if (name != ".") {
            // A plain "a" may climb, while "./a" and "../a" stay below the node they name, since a
            // is no longer first there.
            node = isFirst ? step.Nearest(origin, top) : step.Below(*node);
        }
    }
    Object* found = node ? WantedOf(*node, isWanted) : nullptr;
    if (!found) {
        path.Fail(fmt::format("there is no {} at '{}', seen from {}", typeName, path.Text(), origin.Path()));
    }
    return *found;
}

} // namespace engine
