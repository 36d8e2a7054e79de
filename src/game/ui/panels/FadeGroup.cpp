/*
 * Records each graphic's alpha once and scales from that record.
 */
#include "game/ui/panels/FadeGroup.h"

#include "engine/ui/Graphic.h"

namespace game {

FadeGroup::FadeGroup(Node& branch) {
    for (Graphic* graphic : branch.GetAllInChildren<Graphic>(Search::INCLUDE_INACTIVE)) {
        members.push_back({graphic, graphic->Alpha()});
    }
}

void FadeGroup::SetOpacity(float opacity) const {
    for (const auto& [graphic, fullAlpha] : members) {
        if (graphic) {
            // A recorded 0.8 gives 0.4 at half opacity, however often this is called.
            graphic->SetAlpha(fullAlpha * Clamp01(opacity));
        }
    }
}

} // namespace game
