/*
 * Copies a subtree in two passes. CopyTree first builds dormant nodes and components and notes
 * which copy stands for which original; then the fields are copied, with Counterpart redirecting
 * references through those notes. Activity is refreshed last, once the fields are in place.
 */
#include "engine/scene/NodeCloner.h"

#include "engine/data/Fields.h"

namespace engine {

Node& NodeCloner::Clone(Node& original, Node& parent) {
    NodeCloner cloner;
    Node& copy = cloner.CopyTree(original, parent);
    for (const auto& [from, to] : cloner.components) {
        Fields::Copy(*from, *to, cloner);
    }
    copy.RefreshActivity();
    return copy;
}

Node& NodeCloner::CopyTree(Node& original, Node& parent) {
    // Taken first, since the copy may be going into the original.
    const std::vector<Node*> children = original.children;

    Node& copy = parent.AddDormantChild(original.name);
    counterparts[&original] = &copy;
    // Noted as its own counterpart so that the walk passes over it. When `parent` lies inside the
    // original, the copy turns up among the children read further down.
    counterparts[&copy] = &copy;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.offset = original.offset;
    copy.rotation = original.rotation;
    // Goes through the getter, which first brings stale angles up to date.
    copy.angles = original.LocalAngles();
    copy.scale = original.scale;
    copy.anchors = original.anchors;
    copy.pivot = original.pivot;
    copy.sizeDelta = original.sizeDelta;

    for (const auto& component : original.components) {
        Component& twin = copy.Add(*component->type);
        twin.enabled = component->enabled;
        counterparts[component.get()] = &twin;
        components.emplace_back(component.get(), &twin);
    }
    for (Node* child : children) {
        if (!child->IsDestroyed() && !counterparts.contains(child)) {
            CopyTree(*child, copy);
        }
    }
    return copy;
}

Object& NodeCloner::Resolve(const Data& path, Filter /*isWanted*/, std::string_view /*typeName*/) const {
    path.Fail("paths are not read while cloning");
}

Object* NodeCloner::Counterpart(Object* original) const {
    const auto found = counterparts.find(original);
    // A reference that leads out of the subtree keeps its target.
    return found == counterparts.end() ? original : found->second;
}

} // namespace engine
