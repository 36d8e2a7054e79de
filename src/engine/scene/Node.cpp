/*
 * Keeps the tree of nodes and the activity that runs down it. A node's own switch, its parent's
 * state and the destroying mark combine into `active`; RefreshActivity recomputes that down the
 * subtree and then brings the components of the changed nodes into line. Code that alters one of
 * the three must call it afterwards. Nodes point at each other with plain pointers, while Scene
 * allocates them and takes them back through Bury.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/base/Guard.h"
#include "engine/scene/NodeCloner.h"
#include "engine/scene/Scene.h"

namespace engine {

// The root's name is left out unless the root itself is asked: a node b in a node a under the root
// gives "a/b".
std::string Node::Path() const {
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void Node::SetLayerWithChildren(int newLayer) {
    Visit(Search::INCLUDE_INACTIVE, [newLayer](Node& node) { node.layer = newLayer; });
}

void Node::SetActive(bool isActive) {
    if (activeSelf != isActive) {
        activeSelf = isActive;
        RefreshActivity();
    }
}

void Node::RefreshActivity() {
    // All flags first and the calls after, since a call may rearrange the very subtree being walked.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->Synchronize();
    }
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool shouldBeActive = activeSelf && !destroying && parent && parent->active;
    // A child's state depends on its parent's, so where this one stays as it is, the walk need not
    // go deeper. Without a parent the result is inactive.
    if (active == shouldBeActive) {
        return;
    }
    active = shouldBeActive;
    for (const auto& component : components) {
        if (!active) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (Node* child : children) {
        child->SpreadActivity(affected);
    }
}

void Node::Destroy() {
    if (destroying) {
        return;
    }
    // Collected before any call is made, since calls may alter the tree. Visit leaves out
    // descendants already marked destroyed.
    std::vector<Node*> doomed;
    Visit(Search::INCLUDE_INACTIVE, [&](Node& node) {
        node.destroying = true;
        doomed.push_back(&node);
    });
    RefreshActivity();
    for (Node* node : doomed) {
        for (size_t i = 0; i < node->components.size(); ++i) {
            node->components[i]->Retire();
        }
    }
    for (Node* node : doomed) {
        node->MarkDestroyed();
        Scene::Bury(*node);
    }
}

void Node::DestroyNow() {
    Destroy();
    LeaveParent();
}

Node& Node::Clone(Node* newParent) {
    return NodeCloner::Clone(*this, newParent ? *newParent : *parent);
}

Node& Node::AddChild(std::string childName) {
    Node& child = AddDormantChild(std::move(childName));
    child.RefreshActivity();
    return child;
}

// Appends to `children`, so a loop over that same vector must not call this; CopyTree walks a copy
// of it for that reason.
Node& Node::AddDormantChild(std::string childName) {
    Node& child = Scene::Allocate(std::move(childName));
    child.parent = this;
    child.layer = layer;
    children.push_back(&child);
    return child;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Node::SetParent(Node* newParent, bool keepWorldPose) {
    Node& target = newParent ? *newParent : Scene::Root();
    if (&target == parent || destroying) {
        return;
    }
    // Catches the root too, since the target lies in its tree, so `parent` is set from here on.
    if (target.IsInside(*this)) {
        throw std::logic_error(fmt::format("{} cannot be moved into itself", Path()));
    }
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = WorldScale();
    const bool isTurned = parent->Rotation() != target.Rotation();
    const bool isScaled = parent->WorldScale() != target.WorldScale();

    LeaveParent();
    parent = &target;
    target.children.push_back(this);
    InvalidatePose();

    // What need not change is left alone, so that it still reads back exactly as written.
    if (keepWorldPose) {
        SetPosition(worldPosition);
        if (isTurned) {
            SetRotation(worldRotation);
        }
        if (isScaled) {
            SetLocalScale(worldScale * Reciprocal(target.WorldScale()));
        }
    }
    RefreshActivity();
}

void Node::LeaveParent() {
    if (parent) {
        std::erase(std::exchange(parent, nullptr)->children, this);
    }
}

int Node::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin())
                  : 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent) {
        std::vector<Node*>& siblings = parent->children;
        std::erase(siblings, this);
        // The node is already out of the list, so the count is that of the others: with 4 children
        // in all, 9 becomes 3, the last place, and -1 becomes 0.
        siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    }
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : children) {
        if (child->name == path.substr(0, slash) && !child->IsDestroyed()) {
            // The first live child of that name decides: if the rest of the path fails below it, a
            // later namesake is not tried.
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view descendantName) const {
    for (Node* child : children) {
        Node* found = child->name == descendantName ? child : child->FindDescendant(descendantName);
        if (found && !found->IsDestroyed()) {
            return found;
        }
    }
    return nullptr;
}

Component& Node::Add(const ComponentType& type) {
    static uint64_t nextSerial = 0;
    Component& component = *components.emplace_back(type.create());
    Component::beingConstructed = nullptr;
    component.owner = this;
    component.type = &type;
    component.serial = nextSerial++;
    // Comes last, so that the component has its owner, type and serial by then. The reference
    // stays valid even if `components` grows, since that holds pointers.
    component.Synchronize();
    return component;
}

// Passes ownership to the caller. The component must belong to this node, or `slot` would be the
// end of the list.
std::unique_ptr<Component> Node::Detach(Component& component) {
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> detached = std::move(*slot);
    components.erase(slot);
    return detached;
}

bool Node::SendMessage(std::string_view message, std::string_view argument) {
    bool understood = false;
    // Goes by index, since a handler may add components, and stops once the node is being
    // destroyed. An inactive node is served too, and one component's understanding does not end
    // the round.
    for (size_t i = 0; i < components.size() && !destroying; ++i) {
        Component& component = *components[i];
        Guard([&] { understood |= component.OnMessage(message, argument); },
              [&] { return component.Describe(); });
    }
    return understood;
}

void Node::FailMissing(std::string_view typeName) const {
    throw FatalError(fmt::format("the node {} needs a {}", Path(), typeName));
}

} // namespace engine
