/*
 * In the PREPARE state, taps the repair button, or the play button when repair can't be tapped.
 */
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {

bool StartNextFight(Bot& bot) {
    return CurrentState() == game::GameStateType::PREPARE &&
           (bot.TryTap("buttonRepair/button") || bot.TryTap("buttonPlay/button"));
}

} // namespace tools
