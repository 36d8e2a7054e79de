/*
 * Lays children in a line. It adds up their sizes, lets Block align the total, and then walks
 * through them with a running distance.
 */
#include "engine/ui/RowLayout.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void RowLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("vertical", vertical);
    fields.Optional("shrink", shrink);
}

void RowLayout::ArrangeChildren(std::span<Node* const> children) {
    const int along = vertical ? 1 : 0;
    Vec2 total = Room().Size();
    // Starts one spacing short, because each child adds one: three children of 50 with a spacing
    // of 10 make -10 + 180 = 170.
    total[along] = children.empty() ? 0 : -spacing;
    for (const Node* child : children) {
        total[along] += child->Size()[along] + spacing;
    }
    const Rect block = Block(total, along);
    // Comes after Block, as a node that hugs has by then grown to hold its children.
    if (shrink) {
        ShrinkToHold(total[along], along);
    }

    float passed = 0;
    for (Node* child : children) {
        const Vec2 size = child->Size();
        // Across the line each child is aligned by itself; along it, the next line overwrites the
        // corner, from the top down or from the left.
        Vec2 corner = block.PointAt(AlignFractions()) - size * AlignFractions();
        corner[along] = vertical ? block.max.y - passed - size.y : block.min.x + passed;
        Place(*child, {corner, corner + size});
        passed += size[along] + spacing;
    }
}

void RowLayout::ShrinkToHold(float length, int axis) const {
    const float room = std::max(Room().Size()[axis], 0.0f);
    // Shrinks but never enlarges: a length of 300 in a room of 200 gives a scale of 2/3.
    const Vec3 scale(length > room ? room / length : 1);
    if (Owner().LocalScale() != scale) {
        Owner().SetLocalScale(scale);
    }
}

} // namespace engine
