/*
 * Prepare also covers inactive children, while Play leaves the search at its default; each PopIn
 * does its own animation.
 */
#include "game/pvp/league/PopupSteps.h"

#include "game/menus/vip/PopIn.h"

namespace game::popup_steps {

void Prepare(Node& popup) {
    for (PopIn* pop : popup.GetAllInChildren<PopIn>(Search::INCLUDE_INACTIVE)) {
        pop->Prepare();
    }
}

void Play(Node& popup) {
    for (PopIn* pop : popup.GetAllInChildren<PopIn>()) {
        pop->Play();
    }
}

} // namespace game::popup_steps
