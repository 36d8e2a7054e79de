/*
 * Plays in a loop: each pass lets the first skill that applies make its move, then reads the
 * game's state to open, update or close the record of a fight, and then judges whether the play is
 * getting anywhere. Closed records go to the shared Scorecard, whose losing streak, like a
 * real-time deadline, can end the run with a PlaytestError. The state is sampled only between
 * moves, so whatever happens within one move shows up as a single change.
 */
#include "playtest/autoplay/Bot.h"

#include <fmt/ranges.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/pvp/league/LeagueSeason.h"
#include "playtest/Fights.h"
#include "playtest/autoplay/Skills.h"

namespace tools {
namespace {

using game::GameStateType;

constexpr float PATIENCE = 600; // Seconds without a new level or the end of a fight.
constexpr int FRAMES_BETWEEN_LOOKS = 6;
constexpr int LOSSES_TO_A_WALL = 12;        // In a row: where a player would give up.
constexpr float PATIENCE_FOR_A_FIGHT = 120; // Seconds without a scratch on the enemy.

// A slow player, in seconds before each move, and the drags of a finger, in canvas units.
constexpr float SLOWEST_REACTION = 1.2f;
constexpr float QUICKEST_REACTION = 0.5f;
constexpr float SHORTEST_DRAG = 30;
constexpr float LONGEST_DRAG = 216;
constexpr float DRAG_WOBBLE = 12; // Degrees either way.

// The league flag is tested first, so a boss met there still counts as LEAGUE. With no current
// enemy the kind is MISSION.
Scorecard::Kind KindOfFight() {
    if (game::LeagueSeason::pvpBattleStarted) {
        return Scorecard::Kind::LEAGUE;
    }
    const game::Enemy* enemy = game::EnemyController::inst->enemyCurr();
    return enemy && enemy->enemyType() == game::EnemyType::BOSS ? Scorecard::Kind::BOSS
                                                                : Scorecard::Kind::MISSION;
}

} // namespace

void Bot::PlayToLevel(int level) {
    PlayUntil([level] { return SavedLevel() >= level && CurrentState() == GameStateType::PREPARE; });
}

void Bot::PlayUntil(const std::function<bool()>& isDone) {
    driver.Boot();
    if (!style.steady) {
        dice = engine::RandomStream(engine::Random::Range(0, std::numeric_limits<int>::max()));
    }
    int level = SavedLevel();
    float deadline = engine::Time::Real() + PATIENCE;
    while (!isDone()) {
        MakeMove();
        const bool hasFoughtOut = Score();
        // The exchange stores the new level and compares the old one with it. A changed level, a
        // finished fight or an abandoned one each renews the deadline and skips the two checks
        // below for this pass, so a losing streak is acted on in a later one.
        if (std::exchange(level, SavedLevel()) != SavedLevel() || hasFoughtOut || AbandonHopelessFight()) {
            deadline = engine::Time::Real() + PATIENCE;
        } else if (engine::Time::Real() > deadline) {
            GiveUp(fmt::format("is stuck at {}", DescribeState()));
        } else if (Scorecard::Current().LostInARow() >= LOSSES_TO_A_WALL) {
            GiveUp(fmt::format("has lost {} fights in a row at level {}", LOSSES_TO_A_WALL, level));
        }
    }
}

void Bot::Hesitate() {
    if (!style.steady) {
        driver.Wait(dice.Range(QUICKEST_REACTION, SLOWEST_REACTION));
    }
}

engine::Vec2 Bot::CarelessDrag(engine::Vec2 direction) {
    // The angle is measured from straight down, as the sine and cosine below expect: (0, -1) gives
    // 0 and (1, 0) gives 90 degrees.
    const float angle = std::atan2(direction.x, -direction.y);
    const bool hasDirection = glm::length(direction) > 0;
    const float turn = (hasDirection ? angle : 0) + glm::radians(dice.Range(-DRAG_WOBBLE, DRAG_WOBBLE));
    // Scales canvas units to pixels: on a screen 540 high, a drag of 30 to 216 units becomes 15 to
    // 108 pixels.
    const float size =
        dice.Range(SHORTEST_DRAG, LONGEST_DRAG) * static_cast<float>(engine::Screen::Height()) / 1080;
    return engine::Vec2(std::sin(turn), -std::cos(turn)) * size;
}

void Bot::GiveUp(std::string_view why) {
    throw PlaytestError(fmt::format("the bot {}; it sees [{}] and can press [{}]\n{}", why,
                                    fmt::join(driver.Texts(), ", "), fmt::join(driver.Buttons(), ", "),
                                    Scorecard::Current().Describe()));
}

void Bot::MakeMove() {
    // The search stops at the first skill that returns true, so no second skill acts on a screen
    // that the first has just changed.
    if (std::ranges::none_of(SKILLS, [this](auto skill) { return skill(*this); })) {
        driver.Step(FRAMES_BETWEEN_LOOKS);
    }
}

bool Bot::Score() {
    using enum GameStateType;
    const GameStateType state = CurrentState();
    if (state == ACTIVE && !fight) {
        const game::PlayerController& player = *game::PlayerController::inst;
        const game::Enemy& enemy = *game::EnemyController::inst->enemyCurr();
        // Level, enemy and strikes are fixed at the start: 300 health against 100 damage a strike
        // asks 3 strikes.
        fight = Scorecard::Fight{.kind = KindOfFight(),
                                 .level = SavedLevel(),
                                 .enemy = enemy.id(),
                                 .strikesAsked = enemy.getHealthTotal() / player.GetOneStrikeDamage()};
        playerHealthSeen = player.health();
        enemyHealthSeen = 1;
        enemyHurtAt = engine::Time::Real();
    } else if (fight && state == ACTIVE) {
        WatchFight();
    } else if (fight && (state == LEVEL_COMPLETE || state == LEVEL_LOST)) {
        // One last look, so that the blow that ended the fight is counted too.
        WatchFight();
        fight->won = state == LEVEL_COMPLETE;
        // Emptying `fight` keeps an end screen that stays up for several moves from being scored
        // again.
        Scorecard::Current().Add(*std::exchange(fight, std::nullopt));
        return true;
    }
    return false;
}

void Bot::WatchFight() {
    const game::PlayerController& player = *game::PlayerController::inst;
    // Health regained gives a negative loss, which is not counted but becomes the new baseline.
    // With a maximum of 100, going from 80 to 60 adds one blow and 0.2; going from 60 to 75 adds
    // nothing.
    const float lost = playerHealthSeen - player.health();
    if (lost > 0) {
        ++fight->blowsTaken;
        fight->healthLost += lost / player.healthMax();
    }
    playerHealthSeen = player.health();
    const float health = game::EnemyController::inst->enemyCurr()->getHealthPercent();
    // The reading is stored whether it fell or not, so after the enemy recovers, a later drop is
    // measured from the higher value.
    if (health < std::exchange(enemyHealthSeen, health)) {
        enemyHurtAt = engine::Time::Real();
    }
}

bool Bot::AbandonHopelessFight() {
    if (!fight || CurrentState() != GameStateType::ACTIVE ||
        engine::Time::Real() < enemyHurtAt + PATIENCE_FOR_A_FIGHT) {
        return false;
    }
    // The note must come before the exchange below, which empties `fight`. Its `won` is still
    // false, so Add counts a loss.
    Scorecard::Current().Note(fight->level,
                              fmt::format("gave up on enemy {} at {}", fight->enemy, DescribeState()));
    Scorecard::Current().Add(*std::exchange(fight, std::nullopt));
    driver.Restart();
    return true;
}

// On success the pointer stays down, so that a caller can drag or hold; the caller must then
// release it.
bool Bot::TryPress(std::string_view target) {
    const Sight sight;
    return TryPressOne(sight, sight.Find(target));
}

bool Bot::TryTap(std::string_view target) {
    if (!TryPress(target)) {
        return false;
    }
    driver.Release();
    return true;
}

bool Bot::TryTap(const engine::Node& node) {
    const engine::Node* const nodes[] = {&node};
    if (!TryPressOne(Sight(), nodes)) {
        return false;
    }
    driver.Release();
    return true;
}

bool Bot::TryPressOne(const Sight& sight, std::span<const engine::Node* const> nodes) {
    // The buttons form the outer loop, so when several nodes match, the order of Pressables
    // decides, not that of `nodes`.
    for (const Sight::Pressable& button : sight.Pressables()) {
        if (std::ranges::any_of(nodes,
                                [&](const engine::Node* node) { return node->IsInside(*button.node); })) {
            driver.PressAt(button.point);
            return true;
        }
    }
    return false;
}

} // namespace tools
