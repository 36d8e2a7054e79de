#pragma once

#include "game/publishing/ads/NativeAds.h"

namespace game {

// Keeps the message block closed while its node shows.
class CloseLoadMsgStatus : public Component {
    void OnEnable() override {
        placeBefore = NX::NativeAds::LoadMsgPlace();
        if (placeBefore) {
            NX::NativeAds::CloseLoadMsg();
        }
    }

    void OnDisable() override {
        if (placeBefore) {
            Log::Info("物体名称===003》{}", Owner().Name());
            NX::NativeAds::ShowLoadMsg(*placeBefore);
        }
    }

    std::optional<NX::NativeAds::Place> placeBefore;
};

} // namespace game
