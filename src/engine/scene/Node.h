#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/scene/ComponentType.h"

namespace engine {

enum class Search { ACTIVE_ONLY, INCLUDE_INACTIVE };

// An object of the scene: a name, a pose, a rectangle, components and children. The scene owns it; keep
// a Ref to it. Everything here works on an inactive node too.
class Node final : public Object {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    std::string Path() const;

    // Cameras choose by layer what they draw. In content, children inherit it.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    void SetLayerWithChildren(int newLayer);

    // Activity. The create, enable and disable calls of the whole subtree are made inside SetActive.

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; } // Itself and all its ancestors.
    void SetActive(bool isActive);

    // Deactivates the subtree and makes its Refs absent at once. It leaves its parent at the end of the
    // frame, so a loop over children may destroy them; DestroyNow leaves at once. Either may be called
    // from inside the subtree: memory is only freed at the end of the frame.
    void Destroy();
    void DestroyNow();

    // A copy of the subtree, as last child of `newParent` (by default this node's) with the same local
    // pose. Bound fields are copied; references among them that stay inside lead into the copy.
    Node& Clone(Node* newParent = nullptr);

    // Hierarchy. Only Scene::Root() has no parent.

    Node* Parent() const { return parent; }
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    Node& AddChild(std::string childName);
    bool IsInside(const Node& ancestor) const; // True for the node itself too.

    // Makes it the last child of `newParent`, or of the root for none.
    void SetParent(Node* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // Clamped.

    // By a path of children's names, "a/b"; and the first of that name below, depth first.
    Node* Find(std::string_view path) const;
    Node* FindDescendant(std::string_view descendantName) const;

    // Calls `visit(Node&)` on this node and those below it, depth first. It must not move any of them.
    template <class Visitor>
    void Visit(Search search, Visitor&& visit) {
        visit(*this);
        for (Node* child : children) {
            if (!child->IsDestroyed() && (child->activeSelf || search == Search::INCLUDE_INACTIVE)) {
                child->Visit(search, visit);
            }
        }
    }

    // Components.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ComponentType::Of<T>()));
    }
    Component& Add(const ComponentType& type);

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // For a component without which the caller cannot work: its absence is a content error.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) {
            FailMissing(TypeName<T>());
        }
        return *found;
    }

    // These three look at this node first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(Search search = Search::ACTIVE_ONLY) {
        T* found = nullptr;
        Visit(search, [&](Node& node) { found = found ? found : node.Get<T>(); });
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ACTIVE_ONLY) {
        std::vector<T*> all;
        Visit(search, [&](Node& node) {
            for (const auto& component : node.components) {
                if (auto* found = dynamic_cast<T*>(component.get())) {
                    all.push_back(found);
                }
            }
        });
        return all;
    }

    // Offers a message to each component of this node. Returns whether any understood it.
    bool SendMessage(std::string_view message, std::string_view argument = {});

    // Pose relative to the parent. Angles read back as they were written, modulo 360, in 0..360.

    Vec3 LocalPosition() const;
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalAngles() const;
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 localPosition);
    void SetLocalRotation(Quat localRotation);
    void SetLocalAngles(Vec3 degrees);
    void SetLocalScale(Vec3 localScale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }

    // Pose in the world. An axis that an ancestor has scaled to zero maps to zero, never to NaN.

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Angles() const;
    Vec3 WorldScale() const; // Approximate under a parent that is both turned and unevenly scaled.
    void SetPosition(Vec3 worldPosition);
    void SetRotation(Quat worldRotation);
    void SetAngles(Vec3 degrees);
    void LookAt(Vec3 target, Vec3 up = UP_AXIS); // Does nothing when the target is the node's own place.

    Vec3 Forward() const { return Rotation() * FORWARD_AXIS; }
    Vec3 Right() const { return Rotation() * RIGHT_AXIS; }
    Vec3 Up() const { return Rotation() * UP_AXIS; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Changes whenever the world matrix or the rectangle may have: a key for caches.
    uint32_t PoseVersion() const;

    // Rectangle. The anchors are fractions of the parent's rectangle; the size is the distance between
    // them plus the size delta; the anchored position leads from the anchors to the pivot. With the
    // defaults (no size, all centred) the anchored position is simply the local position.

    Vec2 AnchoredPosition() const { return offset; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 Pivot() const { return pivot; }
    Rect Anchors() const { return anchors; }
    Vec2 Size() const;
    Rect LocalRect() const; // In the node's own space, whose origin is the pivot.
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    void SetPivot(Vec2 fraction);
    void SetAnchors(Rect fractions);

private:
    friend class Component;
    friend class NodeCloner;
    friend class NodeLoader;
    friend class Scene;

    explicit Node(std::string name) : name(std::move(name)) {}

    // A child that stays inactive, whatever its own switch says, until RefreshActivity.
    Node& AddDormantChild(std::string childName);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void LeaveParent();
    std::unique_ptr<Component> Detach(Component& component);
    [[noreturn]] void FailMissing(std::string_view typeName) const;

    Vec2 AnchorPoint() const;
    void InvalidatePose();

    std::string name;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool destroying = false;

    Vec3 offset;
    Quat rotation;
    Vec3 scale{1};
    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta;

    mutable Vec3 angles;
    mutable Mat4 worldMatrix;
    mutable uint32_t poseVersion = 0;
    mutable bool areAnglesStale = false;
    mutable bool isPoseStale = true; // If a node's is, so are its descendants'.
};

} // namespace engine
