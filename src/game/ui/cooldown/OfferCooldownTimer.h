#pragma once

#include <vector>

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"
#include "game/core/Poll.h"

namespace engine {
class Text;
}

namespace game {

class MyButton;

// Withholds an offer for some minutes of wall time after it was taken, also across restarts. Meanwhile its
// own node, a countdown, stands in for the offer's usual look. Timers with one `delayID` share a cooldown.
class OfferCooldownTimer : public Component {
public:
    using GetMinutesDelay = std::function<int()>;

    void Bind(Fields& fields) override;
    // Before anything else. The length is asked anew at every check.
    void Init(GetMinutesDelay getDelay) { getMinutesDelay = std::move(getDelay); }

    // Whether the cooldown runs. `prepareToShow` also brings the look up to date.
    bool CheckDelay(bool prepareToShow);
    // Without `toggleImmediately` the look stays as it is until the next check that prepares it.
    void StartDelay(bool toggleImmediately);
    // Sets the countdown going, and leaves the offer's nodes and buttons alone.
    void PrepareText();

    // When the countdown runs out, and whenever a check that prepares the look finds none.
    Action onDelayEnd;

private:
    void Update() override;

    void SwitchLook(bool isCounting);
    void EndDelay();
    void WriteTimeLeft();

    std::string delayID;
    Ref<Text> textMinutes;
    Ref<Node> textSemicolon;
    Ref<Text> textSeconds;
    std::vector<Ref<Node>> gos_std;
    std::vector<Ref<MyButton>> btns_std;

    GetMinutesDelay getMinutesDelay;
    DateTime time_delayEnd;
    bool onDelay = false;
    Poll tick{1};
};

} // namespace game
