/*
 * Asks for readiness once per enable, so the icons do not follow a change that comes while the
 * node stays shown.
 */
#include "game/publishing/ads/MyAdAuditSwitchV.h"

#include "game/publishing/GameTest.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/statistics/MyGameTj.h"

namespace game {

void MyAdAuditSwitchV::Bind(Fields& fields) {
    fields.Required("rvIcon", rvIcon);
    fields.Required("videoAdName", videoAdName);
    fields.Check(!videoAdName.empty(), "videoAdName must name a position");
}

void MyAdAuditSwitchV::OnEnable() {
    const bool isReady = NX::AD::IsVideoReady(videoAdName, &Owner(), true);
    const bool mayShow = NX::GameTest::IsVideoIconShow();
    // Depends on readiness alone, so a ready video is reported even when mayShow is false.
    if (isReady) {
        NX::MyGameTj::VideoShow(videoAdName);
    }
    for (const Ref<Node>& icon : rvIcon) {
        NX::GameTest::MySetActive(icon, isReady && mayShow);
    }
}

} // namespace game
