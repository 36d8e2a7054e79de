#include "game/Game.h"
#include "game/core/save/PlayerPrefsController.h"
#include "support/GameTest.h"

namespace game {
namespace {

class CampaignTest : public GameTest {
protected:
    CampaignTest() : GameTest({.scene = START_SCENE}) {}
};

TEST_F(CampaignTest, TheBotGetsFromNothingToLevelFifteenThroughTheLessonsAndTheMap) {
    // The patrol pays the cards that the lesson on upgrades waits for.
    Play("autoplay 6\n clock +12h\n autoplay 15");
    EXPECT_TRUE(PlayerPrefsController::tutorialIAP_Complete);
    EXPECT_TRUE(PlayerPrefsController::tutorialUpgradeComplete);
    EXPECT_EQ(PlayerPrefsController::tutorialLootBoxStage, 2);
    EXPECT_GE(PlayerPrefsController::planetMissionsPacksCount, 5);
    EXPECT_GE(PlayerPrefsController::planetPoints, 100);
}

TEST_F(CampaignTest, TheGameOutlastsAMonkeyAndCanStillBePlayed) {
    Play("autoplay 4\n monkey 600\n restart");
    Play(fmt::format("autoplay {}", PlayerPrefsController::level + 1));
}

} // namespace

} // namespace game
