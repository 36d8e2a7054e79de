/*
 * Applies a panel's ad settings on enable and takes them back on disable. PlaceLoadMsg records
 * what it found and moved, and RestoreLoadMsg reads those flags, so the two have to run as a pair.
 * The interstitial waits in a routine that OnDisable stops.
 */
#include "game/publishing/ads/MyPanelSetAdsStatus.h"

#include "game/publishing/GameCtrl.h"
#include "game/publishing/ads/AD.h"

namespace game {
namespace {

using NX::NativeAds;

constexpr float PLAQUE_DELAY = 1.25f;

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
        PlaceLoadMsg();
    }
    if (showPlaque || delayPlaque) {
        showPlaqueCor = StartRoutine(ShowPlaque());
    }
    // Stays false if the strip was already closed, so that OnDisable does not open a strip this
    // panel never closed.
    closedHuTui = closeHuTui && NativeAds::isHutuiOpened();
    if (closedHuTui) {
        NativeAds::CloseHutui();
    }
}

void MyPanelSetAdsStatus::OnDisable() {
    showPlaqueCor.Stop();
    if (showLoadMsg) {
        RestoreLoadMsg();
    }
    if (closedHuTui) {
        NativeAds::ShowHutui();
    }
}

void MyPanelSetAdsStatus::PlaceLoadMsg() {
    myShowLoadMsg = NativeAds::isLoadMsgOpened();
    // An open block at the high anchor with showLoadMsgLow set gives changeToLow, so it is closed
    // and then opened low. At the wanted anchor already, both flags are false and it is left
    // alone.
    changeToLow = myShowLoadMsg && showLoadMsgLow && NativeAds::isShowingH();
    changeToHigh = myShowLoadMsg && !showLoadMsgLow && !NativeAds::isShowingH();
    if (changeToLow || changeToHigh) {
        NativeAds::CloseLoadMsg();
    }
    if (myShowLoadMsg && !changeToLow && !changeToHigh) {
        return;
    }
    if (showLoadMsgLow) {
        NativeAds::ShowLoadMsgL();
    } else {
        NativeAds::ShowLoadMsgH();
    }
}

void MyPanelSetAdsStatus::RestoreLoadMsg() const {
    // Closes a block that the panel opened or moved; one that already stood where the panel wanted
    // it stays open.
    if (!myShowLoadMsg || changeToLow || changeToHigh) {
        NativeAds::CloseLoadMsg();
    }
    if (changeToLow) {
        NativeAds::ShowLoadMsgH();
    } else if (changeToHigh) {
        NativeAds::ShowLoadMsgL();
    }
}

Routine MyPanelSetAdsStatus::ShowPlaque() {
    // showPlaque by itself goes on at the next frame; with delayPlaque it waits 1.25 seconds
    // first.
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
