#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"

namespace game {

// A secret button: it clicks, and opens a debug dialog, only at the last of a burst of taps.
class MultiTapButton : public Button {
public:
    void Bind(Fields& fields) override;
    void OnClick() override;

protected:
    explicit MultiTapButton(int requiredTapCount) : requiredTapCount(requiredTapCount) {}

    virtual void OpenDialog() = 0;

private:
    int requiredTapCount;
    float resetTime = 1;

    int tapCount = 0;
    double lastTap = 0;
};

} // namespace game
