#pragma once

#include <span>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Insets.h"

namespace engine {

// Places its node's active children, in their order, at the end of every frame. It anchors them to the top
// left, so a child's anchored position is its distance from that corner.
class LayoutGroup : public Component {
public:
    void Bind(Fields& fields) override;

    // For a caller that cannot wait for the end of the frame.
    void Arrange();

protected:
    explicit LayoutGroup(Alignment align) : align(align) {}

    // Calls Block once, and then Place for each child.
    virtual void ArrangeChildren(std::span<Node* const> children) = 0;

    // The node's rectangle without the padding.
    Rect Room() const;
    // Where in the node's own space a block of that size lies. A node that hugs is first resized to it,
    // along `axis`: 0 for its width and 1 for its height.
    Rect Block(Vec2 size, int axis);
    void Place(Node& child, const Rect& place) const;
    Vec2 AlignFractions() const { return FractionsOf(align); }

private:
    void Layout() final { Arrange(); }

    Insets padding;
    Alignment align;
    bool hug = false;
};

} // namespace engine
