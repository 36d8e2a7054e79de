/*
 * Remembers on enable whether the message block was open and at which anchor, then closes it; on
 * disable it reopens the block there, and leaves one that was already closed alone.
 */
#pragma once

#include "game/publishing/ads/NativeAds.h"

namespace game {

// Keeps the message block closed while its node shows.
class CloseLoadMsgStatus : public Component {
    void OnEnable() override {
        using NX::NativeAds;
        // Both are read before the close, because CloseLoadMsg clears the flag that decides
        // whether to restore.
        myShowLoadMsg = NativeAds::isLoadMsgOpened();
        showingH = NativeAds::isShowingH();
        if (myShowLoadMsg) {
            NativeAds::CloseLoadMsg();
        }
    }

    void OnDisable() override {
        using NX::NativeAds;
        if (myShowLoadMsg) {
            Log::Info("物体名称===003》{}", Owner().Name());
            if (showingH) {
                NativeAds::ShowLoadMsgH();
            } else {
                NativeAds::ShowLoadMsgL();
            }
        }
    }

    bool showingH = false;
    bool myShowLoadMsg = false;
};

} // namespace game
