#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its children side by side, or one below the other, each at its own size.
class RowLayout : public LayoutGroup {
public:
    RowLayout() : LayoutGroup(Alignment::CENTER) {}

    void Bind(Fields& fields) override;
    bool IsVertical() const { return vertical; }

private:
    void ArrangeChildren(std::span<Node* const> children) override;
    void ShrinkToHold(float length, int axis) const;

    float spacing = 0;
    bool vertical = false;
    bool shrink = false;
};

} // namespace engine
