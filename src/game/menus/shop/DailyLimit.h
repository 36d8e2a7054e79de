#pragma once

#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class MyButton;

// The part of the two-video tile that counts its videos, and locks it after the day's second grant until
// midnight.
class DailyLimit : public Component {
public:
    void Bind(Fields& fields) override;

    // Looks at the clock and the day's count, and shows or lifts the lock. Returns whether it is locked.
    bool CheckLock();
    // The lock and the counter.
    void SetUi();
    // Counts a watched video. Returns whether it completes a pair, which is a grant.
    bool CountVideo();

private:
    void RefreshWatchTimes();

    Ref<Text> text_watchTimes;
    Ref<Node> cooldDown;
    Ref<Text> timeText;
    Ref<MyButton> btnMask; // Takes no press while the lock is on.
};

} // namespace game
