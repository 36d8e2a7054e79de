#include "game/publishing/ads/MyPanelSetAdsStatus.h"

#include "game/publishing/GameCtrl.h"
#include "game/publishing/ads/AD.h"

namespace game {
namespace {

using NX::NativeAds;

constexpr float PLAQUE_DELAY = 1.25f;

// Nothing stands for closed.
void MoveLoadMsg(std::optional<NativeAds::Place> from, std::optional<NativeAds::Place> to) {
    if (from && from != to) {
        NativeAds::CloseLoadMsg();
    }
    if (to && from != to) {
        NativeAds::ShowLoadMsg(*to);
    }
}

} // namespace

void MyPanelSetAdsStatus::Bind(Fields& fields) {
    fields.Optional("showLoadMsg", showLoadMsg);
    fields.Optional("showLoadMsgLow", showLoadMsgLow);
    fields.Optional("showPlaque", showPlaque);
    fields.Optional("delayPlaque", delayPlaque);
    fields.Optional("plaqueNameStr", plaqueNameStr);
    fields.Optional("CloseHuTui", closeHuTui);
}

void MyPanelSetAdsStatus::OnEnable() {
    if (showLoadMsg) {
        placeBefore = NativeAds::LoadMsgPlace();
        MoveLoadMsg(placeBefore, WantedPlace());
    }
    if (showPlaque || delayPlaque) {
        showPlaqueCor = StartRoutine(ShowPlaque());
    }
    closedHuTui = closeHuTui && NativeAds::isHutuiOpened();
    if (closedHuTui) {
        NativeAds::CloseHutui();
    }
}

void MyPanelSetAdsStatus::OnDisable() {
    showPlaqueCor.Stop();
    if (showLoadMsg) {
        MoveLoadMsg(WantedPlace(), placeBefore);
    }
    if (closedHuTui) {
        NativeAds::ShowHutui();
    }
}

Routine MyPanelSetAdsStatus::ShowPlaque() {
    const Wait wait = delayPlaque ? RealSeconds(PLAQUE_DELAY) : NextFrame();
    co_await wait;
    if (!showPlaque && !NX::GameCtrl::isOppoChanel) {
        co_return;
    }
    if (plaqueNameStr.empty()) {
        Log::Error("============================>adname is null");
    } else {
        NX::AD::OpenPlaque(plaqueNameStr);
    }
}

} // namespace game
