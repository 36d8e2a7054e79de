/*
 * Asks for a video when enabled and then, from Update, whenever the poll is due, until one is
 * ready; each answer shows or hides all the icons.
 */
#include "game/menus/ads/SetAdButtonVis.h"

#include "game/publishing/ads/AD.h"

namespace game {

void SetAdButtonVis::Bind(Fields& fields) {
    fields.Required("rvIcon", rvIcon);
    fields.Optional("videoAdName", videoAdName);
}

void SetAdButtonVis::Update() {
    if (!isVideoReady && retry.IsDue()) {
        Ask();
    }
}

void SetAdButtonVis::Ask() {
    isVideoReady = NX::AD::IsVideoReady(videoAdName, nullptr, true);
    for (const Ref<Node>& icon : rvIcon) {
        icon->SetActive(isVideoReady);
    }
}

} // namespace game
