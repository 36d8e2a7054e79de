/*
 * Lays children out in equal cells. It settles the column count, derives the rows from it, lets
 * Block align the whole and perhaps resize the node, and then places each child by its index.
 */
#include "engine/ui/GridLayout.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

void GridLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields.Required("cell", cell);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("rows", rows);
    fields.Optional("keepColumns", keepColumns);
    fields.Check(columns == 0 || rows == 0, "give a grid its columns or its rows, not both");
}

void GridLayout::ArrangeChildren(std::span<Node* const> children) {
    const int count = static_cast<int>(children.size());
    // A cell wider than the room gives 0 columns, and `across` is a divisor below.
    const int across = std::max(ColumnsFor(count), 1);
    const Vec2 pitch = cell + spacing;
    const Vec2 cells(keepColumns ? across : std::min(across, count), DivideRoundingUp(count, across));
    // The last cell has no spacing after it, hence the subtraction. A set number of rows makes the
    // width depend on the children, otherwise the height does, and that is the axis to hug.
    const Rect block = Block(glm::max(cells * pitch - spacing, 0.0f), rows > 0 ? 0 : 1);

    for (int i = 0; i < count; ++i) {
        // Rows count downwards from the top: with 3 columns, child 4 goes to column 1 of row 1.
        const Vec2 corner = Vec2(block.min.x, block.max.y - cell.y) + pitch * Vec2(i % across, -(i / across));
        Place(*children[i], {corner, corner + cell});
        // Comes after Place, which writes the child's old size back when it changes the anchors.
        if (children[i]->SizeDelta() != cell) {
            children[i]->SetSizeDelta(cell);
        }
    }
}

int GridLayout::ColumnsFor(int count) const {
    if (rows > 0) {
        return DivideRoundingUp(count, rows);
    }
    // Keeps a row that fits exactly from losing a column to rounding.
    constexpr float SLACK = 0.01f;
    return columns > 0 ? columns : FloorToInt((Room().Size().x + spacing.x + SLACK) / (cell.x + spacing.x));
}

} // namespace engine
