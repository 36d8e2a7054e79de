/*
 * Ticks the agreement first and then logs in as a guest, one tap a call, during INIT.
 */
#include "playtest/Fights.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {

bool LogInAsGuest(Bot& bot) {
    if (CurrentState() != game::GameStateType::INIT) {
        return false;
    }
    if (!bot.driver.Sees("agree/mark")) {
        return bot.TryTap("agree");
    }
    return bot.TryTap("guestLogin");
}

} // namespace tools
