#pragma once

#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace engine {
class ScrollView;
}

namespace game {

class CustomizationCell;

// The grid of one kind of outfit. An outfit's id is its place in the grid.
class CustomizationCellsPool : public Component {
public:
    void Bind(Fields& fields) override;
    void Init(CustomizationType kind);

    void Show();
    void Hide();
    void SetAllSeen();

    const std::vector<Ref<CustomizationCell>>& cells() const { return outfits; }

private:
    Ref<ScrollView> scroller;

    std::vector<Ref<CustomizationCell>> outfits;
};

} // namespace game
