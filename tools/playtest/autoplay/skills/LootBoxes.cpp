#include "game/battle/tutorial/TutorialController.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {

// The screen ignores taps while anything on it moves, so this keeps trying whichever step is in sight.
bool OpenTutorialBox(Bot& bot) {
    if (!game::TutorialController::inst || !game::TutorialController::inst->lootboxTutorialActive()) {
        return false;
    }
    for (const char* target : {"lootCard", "buyFirstBox", "buySecondBox", "tabLootBoxes"}) {
        if (bot.TryTap(target)) {
            break;
        }
    }
    bot.driver.Wait(0.3f);
    return true;
}

} // namespace tools
