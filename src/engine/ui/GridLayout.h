#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Gives every child the same size and lays them out as one reads: left to right, then down. It has a set
// number of columns or of rows, or else as many columns as fit.
class GridLayout : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Alignment::TOP) {}

    void Bind(Fields& fields) override;

    Vec2 CellSize() const { return cell; }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 newSpacing) { spacing = newSpacing; }

private:
    void ArrangeChildren(std::span<Node* const> children) override;
    int ColumnsFor(int count) const;

    Vec2 cell{100};
    Vec2 spacing;
    int columns = 0;
    int rows = 0;
    bool keepColumns = false;
};

} // namespace engine
