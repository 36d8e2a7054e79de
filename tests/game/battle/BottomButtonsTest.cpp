/*
 * Taps through the start of a fight and the repair that must come before it when the robot is
 * damaged.
 */
#include "engine/platform/Preferences.h"
#include "game/flow/GameManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using BottomButtonsTest = GameTest;

TEST_F(BottomButtonsTest, PlayStartsOneFightHoweverOftenItIsTapped) {
    // The second tap falls into the countdown. The state is still PREPARE after 2.9 seconds and
    // ACTIVE by 3.2, with one attempt counted.
    Play("wait 0.5\n tap 开始\n tap 开始\n wait 2.9");
    EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::PREPARE);
    EXPECT_FALSE(driver.Sees("开始"));

    driver.Wait(0.3f);
    EXPECT_EQ(GameManager::inst->GetGameState(), GameStateType::ACTIVE);
    EXPECT_EQ(Preferences::GetInt("s_id0018"), 1) << "attempts";
}

TEST_F(BottomButtonsTest, ADamagedRobotIsRepairedBeforeItCanFight) {
    Preferences::SetInt("plr_03314", 1);
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.Sees("开始"));

    Play("tap 修理\n wait 0.7");
    EXPECT_FALSE(driver.Sees("开始"));
    Play("until 开始 1");
    EXPECT_FALSE(driver.Sees("修理"));
}

} // namespace
} // namespace game
