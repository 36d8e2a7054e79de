#include <fmt/ranges.h>

#include "RosterFixture.h"
#include "engine/render/Camera.h"
#include "game/roster/common/RosterEnemy.h"

namespace game {
namespace {

constexpr int LEAGUE_ROBOT = -1;
constexpr int STRIKE_FRAMES = 6 * 60;

// An enemy in a fight at level 25, on the narrowest, an ordinary and the widest phone: whole on the
// screen and clear of the bars and the fight's buttons, at rest and through each of its wind-ups.
class EnemyFramingTest : public RosterFixture, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    EnemyFramingTest() : RosterFixture({.screenSize = Vec2(std::get<1>(GetParam()), 1080)}) {}

    void Begin(int kind) {
        if (kind != LEAGUE_ROBOT) {
            Fight(kind, {.level = 25});
        } else {
            driver.Boot();
            enemy = &tools::StartPvPFight(0.5f);
            AwaitState(GameStateType::ACTIVE);
            enemy->SetAllowBehaviour(false);
            driver.Wait(1.5f);
        }
    }

    // What fits finds wrong with the enemy: leaving the screen, hidden behind the fight's buttons or another
    // piece of the interface, or crossing a bar.
    void Look(std::string_view moment) {
        for (const std::string& misfit : tools::Sight(tools::StageInView()).Misfits()) {
            if (misfit.starts_with("the enemy")) {
                faults.emplace(fmt::format("{}: {}", moment, misfit.substr(0, misfit.find(':'))),
                               fmt::format("{}: {}", moment, misfit));
            }
        }
    }

    float Distance() const {
        return glm::distance(enemy->Owner().Position(), Camera::Main()->Owner().Position());
    }

    // From the order until the blow lands, while the enemy has not stepped in to deliver it; for an enemy of
    // the tables, until the moment of its blow.
    void WatchWindUp(DamageType kind) {
        PlayerController::inst->CalculateHealthArmorParams();
        const float health = PlayerController::inst->health();
        const float atRest = Distance();
        const auto* tabled = dynamic_cast<const RosterEnemy*>(enemy.Get());
        enemy->Strike(kind);
        for (int frame = 0; frame < STRIKE_FRAMES && PlayerController::inst->health() == health; ++frame) {
            if (frame > 2 && !enemy->IsAttacking()) {
                break;
            }
            if (tabled && frame > 0 && tabled->TimeToStrike() <= 0) {
                break;
            }
            if (Distance() > atRest - 0.05f) {
                Look(EnumName(kind));
            }
            driver.Step();
        }
        driver.WaitUntil([this] { return !enemy->IsAttacking(); }, "the end of the strike");
        driver.Wait(1);
    }

    // The first of each kind of fault at each moment.
    std::map<std::string, std::string> faults;
};

TEST_P(EnemyFramingTest, TheEnemyIsWholeAndClearOfTheBarsAndTheButtons) {
    Begin(std::get<0>(GetParam()));
    driver.Wait(3.5f);
    Look("at rest");
    for (const DamageType kind : {DamageType::SIMPLE, DamageType::HARD, DamageType::PROJECTILE}) {
        WatchWindUp(kind);
    }
    for (const auto& [kind, first] : faults) {
        ADD_FAILURE() << first;
    }
}

std::string Name(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    const auto [kind, width] = info.param;
    return fmt::format("{}_at_{}", kind == LEAGUE_ROBOT ? "league" : std::to_string(kind), width);
}

INSTANTIATE_TEST_SUITE_P(Roster, EnemyFramingTest,
                         testing::Combine(testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100,
                                                          LEAGUE_ROBOT),
                                          testing::Values(486, 540, 810)),
                         Name);

} // namespace
} // namespace game
