/*
 * Gathers the children and gives subclasses the tools to place them. Arrange passes on those that
 * are active and not destroyed, the subclass asks Block for the aligned rectangle of the whole,
 * and Place pins each child within it. Block may resize the node, so a Room measured earlier can
 * be out of date.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void LayoutGroup::Bind(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("align", align);
    fields.Optional("hug", hug);
}

void LayoutGroup::Arrange() {
    std::vector<Node*> children;
    std::ranges::copy_if(Owner().Children(), std::back_inserter(children),
                         [](const Node* child) { return child->IsActiveSelf() && !child->IsDestroyed(); });
    ArrangeChildren(children);
}

Rect LayoutGroup::Room() const {
    return padding.Shrink(Owner().LocalRect());
}

Rect LayoutGroup::Block(Vec2 size, int axis) {
    // Without a tolerance, rounding could resize the node again on every pass.
    constexpr float NEAR_ENOUGH = 0.01f;
    const float shortfall = size[axis] - Room().Size()[axis];
    if (hug && std::abs(shortfall) > NEAR_ENOUGH) {
        Vec2 delta = Owner().SizeDelta();
        delta[axis] += shortfall;
        Owner().SetSizeDelta(delta);
    }
    // Room is read afresh, as hugging may just have changed it. Centred, a block of 40 in a room
    // of 100 starts at 50 - 20 = 30.
    const Vec2 corner = Room().PointAt(AlignFractions()) - size * AlignFractions();
    return {corner, corner + size};
}

// Writing a pose makes the whole branch recompute its matrices, so nothing is written unless it differs.
void LayoutGroup::Place(Node& child, const Rect& place) const {
    const Rect topLeft{{0, 1}, {0, 1}};
    const Vec2 position = place.PointAt(child.Pivot()) - Owner().LocalRect().PointAt(topLeft.min);
    if (child.Anchors() != topLeft) {
        // Read before the anchors change, because the size depends on them. Once both anchors
        // share a point, the size delta is the size.
        const Vec2 size = child.Size();
        child.SetAnchors(topLeft);
        child.SetSizeDelta(size);
    }
    if (child.AnchoredPosition() != position) {
        child.SetAnchoredPosition(position);
    }
}

} // namespace engine
