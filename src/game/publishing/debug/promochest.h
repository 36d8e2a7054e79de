#pragma once

#include "game/publishing/debug/MultiTapButton.h"
#include "game/publishing/sdk/core/CorePages.h"

namespace game {

// Opens the SDK's debug dialog after ten quick taps.
class promochest : public MultiTapButton { // NOLINT(readability-identifier-naming): the scene's name for it
public:
    promochest() : MultiTapButton(10) {}

private:
    void OpenDialog() override { Zq::CorePages::ShowTZDebugDialog(); }
};

} // namespace game
