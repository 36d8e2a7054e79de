#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {

// The bot opens none of these itself, but a player's stray tap or the back key may have, and each of them
// covers the screen that the bot means to use.
bool CloseAsides(Bot& bot) {
    return bot.TryTap("understood") || bot.TryTap("cancelExit") || bot.TryTap("closeSettings");
}

} // namespace tools
