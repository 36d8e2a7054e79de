#include "playtest/autoplay/Bot.h"

#include <fmt/ranges.h>

#include "playtest/Fights.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using game::GameStateType;

constexpr float PATIENCE_FOR_A_LEVEL = 600; // Seconds, which allows for several defeats.
constexpr int FRAMES_BETWEEN_LOOKS = 6;

} // namespace

void Bot::PlayToLevel(int level) {
    PlayUntil([level] { return SavedLevel() >= level && CurrentState() == GameStateType::PREPARE; });
}

void Bot::PlayUntil(const std::function<bool()>& isDone) {
    driver.Boot();
    int level = SavedLevel();
    float deadline = engine::Time::Real() + PATIENCE_FOR_A_LEVEL;
    while (!isDone()) {
        MakeMove();
        if (std::exchange(level, SavedLevel()) != SavedLevel()) {
            deadline = engine::Time::Real() + PATIENCE_FOR_A_LEVEL;
        } else if (engine::Time::Real() > deadline) {
            throw PlaytestError(fmt::format("the bot is stuck at {}; it sees [{}] and can press [{}]",
                                            DescribeState(), fmt::join(driver.Texts(), ", "),
                                            fmt::join(driver.Buttons(), ", ")));
        }
    }
}

void Bot::MakeMove() {
    if (std::ranges::none_of(SKILLS, [this](auto skill) { return skill(*this); })) {
        driver.Step(FRAMES_BETWEEN_LOOKS);
    }
}

bool Bot::TryPress(std::string_view target) {
    const Sight sight;
    const std::vector<const engine::Node*> named = sight.Find(target);
    if (named.empty()) {
        return false;
    }
    for (const Sight::Pressable& button : sight.Pressables()) {
        if (std::ranges::any_of(named,
                                [&](const engine::Node* node) { return node->IsInside(*button.node); })) {
            driver.PressAt(button.point);
            return true;
        }
    }
    return false;
}

bool Bot::TryTap(std::string_view target) {
    if (!TryPress(target)) {
        return false;
    }
    driver.Release();
    return true;
}

} // namespace tools
