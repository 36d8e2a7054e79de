#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {

// It declines every offer, so that it gets on without videos and keeps its cores.
bool LeaveEndScreen(Bot& bot) {
    using enum game::GameStateType;
    if (CurrentState() != LEVEL_COMPLETE && CurrentState() != LEVEL_LOST) {
        return false;
    }
    return bot.TryTap("menuGamover/next") || bot.TryTap("menuGamover/retry") || bot.TryTap("decline");
}

} // namespace tools
