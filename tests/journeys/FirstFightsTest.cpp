/*
 * Plays the opening of the game through playtest scripts and checks the level and golda that
 * PlayerPrefsController ends up with. Within a test, each script carries on from where the
 * previous one left the running game, so their order matters.
 */
#include "game/core/save/PlayerPrefsController.h"
#include "game/flow/Game.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::IsEmpty;

class FirstFightsTest : public GameTest {
protected:
    FirstFightsTest() : GameTest({.scene = START_SCENE}) {}
};

TEST_F(FirstFightsTest, ANewPlayerIsTaughtToFightWinsAndKeepsThePrize) {
    Play("wait 1\n tap agree\n tap guestLogin\n until 开始\n wait 1.5\n tap 开始\n until 战斗！");
    Play("until 闪避\n wait 1\n tap dodgeRight\n until 拖动屏幕瞄准\n wait 1");
    Play("press attackRight\n drag 0 20\n until 松开屏幕攻击\n wait 0.5\n release\n wait 0.5");
    // Rules out only an output that still ends in 100%, so a punch of any strength passes.
    EXPECT_THAT(Play("state"), testing::Not(testing::EndsWith(" 100%\n"))) << "the first punch lands";

    Play("autofight\n until 胜利了！\n wait 1");
    EXPECT_THAT(driver.Misfits(), IsEmpty());
    Play("tap 下一关\n autoplay 2\n wait 1.5");
    EXPECT_TRUE(driver.Sees("100")) << "on the counter";

    // Waiting for goldaGUI lets the restarted game come up before the values are read.
    driver.Restart();
    driver.Until("goldaGUI");
    EXPECT_EQ(PlayerPrefsController::level, 2);
    EXPECT_EQ(PlayerPrefsController::golda, 100);
}

// Slow, never defending, and dragging as far as the finger happens to go, as someone who has never played.
TEST(FirstFightTest, ACarelessNewcomerWinsTheFirstFight) {
    // Without the fixture nothing closes the driver at the end, so each seed closes its own before
    // the next is built.
    for (const uint64_t seed : {1, 2, 3, 4, 5}) {
        tools::Driver driver({.seed = seed, .scene = START_SCENE});
        tools::RunScript(driver, "autofight careless");
        EXPECT_EQ(PlayerPrefsController::level, 2) << "seed " << seed;
        driver.Close();
    }
}

TEST_F(FirstFightsTest, TheBotGetsThroughTheFirstLevelsUnaided) {
    Play("autoplay 5");
    EXPECT_EQ(PlayerPrefsController::level, 5);
    EXPECT_GE(PlayerPrefsController::golda, 300) << "four prizes, less the first box";
}

} // namespace
} // namespace game
