/*
 * An endless routine turns the smoothed frame time into frames per second, skipping a zero that
 * would divide.
 */
#include "game/battle/hud/Info.h"

#include "engine/ui/Text.h"

namespace game {

Routine Info::Report() {
    while (true) {
        if (const float frameTime = Time::SmoothDelta(); frameTime > 0) {
            Owner().Require<Text>().SetText(fmt::format(" fps {:.1f}", 1 / frameTime));
        }
        co_await Seconds(0.5f);
    }
}

} // namespace game
