#pragma once

#include "game/publishing/debug/MultiTapButton.h"
#include "game/publishing/sdk/AndroidBridge.h"

namespace game {

// Opens the activity's debug dialog after eight quick taps.
class MultiTap5Button : public MultiTapButton {
public:
    MultiTap5Button() : MultiTapButton(8) {}

private:
    void OpenDialog() override { Zq::AndroidBridge::CallActivityFun("screenDebugDialog"); }
};

} // namespace game
