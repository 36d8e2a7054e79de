/*
 * Follows a fight past its end: what a win or a loss pays, what is saved, how a revive resumes the
 * fight, and how hit effects settle. Each test writes the saved level, boots into a fight and ends
 * it with one overwhelming hit, then reads the stored values. Some checks come directly after that
 * hit and others after a wait or a restart, which separates what happens at once from what happens
 * later or has to be saved.
 */
#include "engine/platform/Preferences.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GSt_levelLost.h"
#include "game/flow/states/GSt_lvlComplete.h"
#include "game/flow/states/GSt_revive.h"
#include "game/player/PlayerController.h"
#include "playtest/Fights.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Store = PlayerPrefsController;

class GameStatesTest : public GameTest {
protected:
    void FightAtLevel(int level) {
        // Both values are written before Boot so that the game starts with them. The second marks
        // the block lesson as done, which keeps it from freezing the fight.
        Preferences::SetInt("s_id008", level);
        Preferences::SetInt("s_id02", 1);
        driver.Boot();
        tools::StartFight(0, {});
        AwaitState(GameStateType::ACTIVE);
    }

    // Does not wait for the next state, unlike Lose, so a test can check what the win gives in the
    // same moment.
    static void Win() { EnemyController::inst->DealDamage(100, false, -1); }

    void Lose() {
        PlayerController::inst->DealDamage(100, 100, DamageType::HARD);
        AwaitState(GameStateType::LEVEL_LOST);
    }
};

TEST_F(GameStatesTest, AWinPaysAtOnceAndAMultiplierOnlyTopsItUp) {
    FightAtLevel(3);
    Win();
    EXPECT_EQ(Store::level, 4);
    EXPECT_EQ(Store::golda, 100);
    EXPECT_TRUE(Store::bannerActivated);

    driver.Wait(3);
    // The 300 is the whole reward with the multiplier. As 100 was paid at the win, only 200 is
    // added and the total is 300, not 400.
    GSt_lvlComplete::inst->OnButtonNextPressed(300);
    AwaitState(GameStateType::PREPARE);
    EXPECT_FALSE(GameState::retry);
    driver.Restart();
    EXPECT_EQ(Store::golda, 300);
    EXPECT_EQ(Store::level, 4);
}

TEST_F(GameStatesTest, TheBannerWaitsForTheThirdFight) {
    FightAtLevel(2);
    Win();
    EXPECT_FALSE(Store::bannerActivated);

    driver.Reopen();
    FightAtLevel(3);
    Lose();
    EXPECT_TRUE(Store::bannerActivated);
}

TEST_F(GameStatesTest, AReviveCountsAnAttemptAndGivingUpPaysAndLeavesTheRobotDamaged) {
    FightAtLevel(3);
    Lose();
    EXPECT_TRUE(Store::playerRobotIsDamaged);

    driver.Wait(2);
    GameManager::inst->SetGameState(GSt_revive::inst);
    EXPECT_FALSE(Store::playerRobotIsDamaged);
    // The revive lasts about 2.5 seconds: it still runs at 2.4 and the fight is back on by 2.55.
    driver.Wait(2.4f);
    EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::REVIVE);
    driver.Wait(0.15f);
    EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::ACTIVE);
    EXPECT_EQ(Store::lvlAttempts, 2);

    Lose();
    driver.Wait(2);
    GSt_levelLost::OnButtonRetryPressed();
    AwaitState(GameStateType::PREPARE);
    EXPECT_EQ(Store::golda, 25);
    EXPECT_EQ(Store::level, 3);
    Play("until 修理");
}

// The shakers sit on nodes that nothing else moves, so a flurry of hits leaves no trace.
TEST_F(GameStatesTest, RapidHitsShakeTheBarAndTheEnemyBackToRest) {
    FightAtLevel(4);
    EnemyController::inst->SetBehaviourAllowed(false);
    driver.Wait(1);
    const std::array<Node*, 2> shaken{Scene::Root().FindDescendant("playerHud")->Find("shaken"),
                                      EnemyController::inst->enemyCurr()->Owner().FindDescendant("shaker")};
    // The rest pose is taken after the first second has settled and before any hit, since
    // everything below is compared with it.
    const std::array rest{std::pair(shaken[0]->LocalPosition(), shaken[0]->LocalAngles()),
                          std::pair(shaken[1]->LocalPosition(), shaken[1]->LocalAngles())};
    std::array<float, 2> widest{};
    for (int frame = 0; frame < 60; ++frame) {
        // A hit every fifth of 60 frames makes twelve, 0.6 in all, so both sides should still be
        // standing. The hits follow closely to catch a shaker that takes a pose in mid-shake for
        // its rest.
        if (frame % 5 == 0) {
            PlayerController::inst->DealDamage(0.05f, 0.05f, DamageType::DONT_ANIMATE);
            EnemyController::inst->DealDamage(0.05f, false, -1);
        }
        driver.Step();
        for (size_t i = 0; i < shaken.size(); ++i) {
            widest[i] = std::max(widest[i], glm::distance(shaken[i]->LocalPosition(), rest[i].first));
        }
    }
    EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::ACTIVE);
    driver.Wait(1);
    for (size_t i = 0; i < shaken.size(); ++i) {
        // Without this check a shaker that did not move at all would pass.
        EXPECT_GT(widest[i], 0) << shaken[i]->Path();
        EXPECT_EQ(shaken[i]->LocalPosition(), rest[i].first) << shaken[i]->Path();
        EXPECT_EQ(shaken[i]->LocalAngles(), rest[i].second) << shaken[i]->Path();
    }
}

} // namespace
} // namespace game
