#pragma once

#include "game/publishing/ads/NativeAds.h"

namespace game {

// Closes the cross-promotion strip whenever its node is shown.
class CloseHuTuiScript : public Component {
    void OnEnable() override { NX::NativeAds::CloseHutui(); }
};

} // namespace game
