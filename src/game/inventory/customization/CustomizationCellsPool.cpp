/*
 * Numbers the outfit tiles beneath its node once, then shows them as the scroller's content and
 * marks them as seen when they are hidden.
 */
#include "game/inventory/customization/CustomizationCellsPool.h"

#include "engine/ui/ScrollView.h"
#include "game/inventory/customization/CustomizationCell.h"

namespace game {

void CustomizationCellsPool::Bind(Fields& fields) {
    fields.Required("scroller", scroller);
}

void CustomizationCellsPool::Init(CustomizationType kind) {
    // Inactive tiles count too, or a hidden one would shift the ids of those after it.
    for (CustomizationCell* cell : Owner().GetAllInChildren<CustomizationCell>(Search::INCLUDE_INACTIVE)) {
        // The size before the tile is added is its id: 0 for the first, 1 for the second.
        cell->Init(kind, static_cast<int>(outfits.size()));
        outfits.emplace_back(cell);
    }
    Owner().SetActive(false);
}

void CustomizationCellsPool::Show() {
    Owner().SetActive(true);
    for (CustomizationCell* cell : outfits) {
        cell->Prepare();
    }
    scroller->SetContent(&Owner());
    Owner().SetAnchoredPosition(Vec2(0));
}

void CustomizationCellsPool::Hide() {
    Owner().SetActive(false);
    SetAllSeen();
}

void CustomizationCellsPool::SetAllSeen() {
    for (CustomizationCell* cell : outfits) {
        cell->SetAsSeen();
    }
}

} // namespace game
