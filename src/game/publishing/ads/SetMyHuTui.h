#pragma once

#include "game/publishing/ads/NativeAds.h"

namespace game {

// Has the cross-promotion strip show for as long as its node does.
class SetMyHuTui : public Component {
    void OnEnable() override { NX::NativeAds::ShowHutui(); }
    void OnDisable() override { NX::NativeAds::CloseHutui(); }
};

} // namespace game
