#include "game/battle/tutorial/TutorialController.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using game::TutorialController;

constexpr engine::Vec2 PRACTICE_DRAG{10, 30};

} // namespace

// A lesson offers one control, and only once the fight stands still.
bool FollowLesson(Bot& bot) {
    if (!TutorialController::inst || TutorialController::inst->lesson() == TutorialController::Lesson::NONE) {
        return false;
    }
    if (bot.TryPress("attackRight")) {
        bot.driver.Drag(PRACTICE_DRAG);
        bot.driver.Until("hintRelease");
        bot.driver.Wait(0.5f);
        bot.driver.Release();
    } else if (!bot.TryTap("dodgeLeft") && !bot.TryTap("block")) {
        bot.driver.Wait(0.5f);
    }
    return true;
}

} // namespace tools
