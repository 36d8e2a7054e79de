#include "engine/ui/RowLayout.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void RowLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields.Optional("spacing", spacing);
    fields.Optional("vertical", vertical);
}

void RowLayout::ArrangeChildren(std::span<Node* const> children) {
    const int along = vertical ? 1 : 0;
    Vec2 total = Room().Size();
    total[along] = children.empty() ? 0 : -spacing;
    for (const Node* child : children) {
        total[along] += child->Size()[along] + spacing;
    }
    const Rect block = Block(total, along);

    float passed = 0;
    for (Node* child : children) {
        const Vec2 size = child->Size();
        Vec2 corner = block.PointAt(AlignFractions()) - size * AlignFractions();
        corner[along] = vertical ? block.max.y - passed - size.y : block.min.x + passed;
        Place(*child, {corner, corner + size});
        passed += size[along] + spacing;
    }
}

} // namespace engine
