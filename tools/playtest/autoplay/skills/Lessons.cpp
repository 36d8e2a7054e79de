#include "game/flow/tutorial/JHand.h"
#include "game/flow/tutorial/TutorialController.h"
#include "playtest/autoplay/Bot.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using game::TutorialController;

constexpr engine::Vec2 PRACTICE_DRAG{10, 30};

// The way the lesson's hand drags, which a new player copies.
engine::Vec2 DemonstratedDrag() {
    const engine::Node& tutorial = TutorialController::inst->Owner();
    const engine::Node* hand = tutorial.Find("hand");
    const auto* demonstration = hand ? hand->Get<game::JHand>() : nullptr;
    return demonstration ? demonstration->DemonstratedDrag() : engine::Vec2(0);
}

} // namespace

// A lesson offers one control, and only once the fight stands still.
bool FollowLesson(Bot& bot) {
    if (!TutorialController::inst || TutorialController::inst->lesson() == TutorialController::Lesson::NONE) {
        return false;
    }
    bot.Hesitate();
    if (bot.TryPress("attackRight")) {
        bot.driver.Drag(bot.style.steady ? PRACTICE_DRAG : bot.CarelessDrag(DemonstratedDrag()));
        bot.driver.Until("hintRelease");
        bot.driver.Wait(0.5f);
        bot.driver.Release();
    } else if (!bot.TryTap("dodgeLeft") && !bot.TryTap("block")) {
        bot.driver.Wait(0.5f);
    }
    return true;
}

} // namespace tools
