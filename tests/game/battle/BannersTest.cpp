#include "QuietFightTest.h"
#include "game/battle/banners/AreaClearedFX.h"
#include "game/battle/banners/GUImessage.h"
#include "game/battle/hud/LVL_txt.h"

namespace game {
namespace {

using BannersTest = QuietFightTest;

TEST_F(BannersTest, AHeldBannerStaysUntilReleasedAndTheWaitingOneFollows) {
    GUImessage::inst->ShowDefeat();
    GUImessage::inst->ShowFight();
    driver.Wait(5);
    EXPECT_TRUE(driver.Sees("失败！"));

    GUImessage::inst->CancelRemote();
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("战斗！"));
    driver.Wait(1.3f);
    EXPECT_FALSE(driver.Sees("战斗！"));
}

TEST_F(BannersTest, AReleaseDuringTheFlyInEndsTheBannerAndASecondDropsTheWaitingOne) {
    GUImessage::inst->ShowVictory();
    GUImessage::inst->ShowFight();
    GUImessage::inst->CancelRemote();
    GUImessage::inst->CancelRemote();
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.Sees("胜利了！"));
    driver.Wait(0.5f);
    EXPECT_FALSE(At("fightBanner", "banner").IsActive());
}

TEST_F(BannersTest, TheStatisticsNameTheLevelThatWasFought) {
    GUImessage::inst->ShowDefeat();
    EXPECT_THAT(Play("calls"), testing::HasSubstr("LevelCount: 4, IsWin: 0, Revice: 0"));

    BeginFight();
    GUImessage::inst->CancelRemote();
    EnemyController::inst->DealDamage(1000, false, -1);
    EXPECT_THAT(Play("until 胜利了！\n calls"), testing::HasSubstr("LevelCount: 4, IsWin: 1, Revice: 0"));
}

TEST_F(BannersTest, TheAreaClearedStripOpensAndClosesForAnyColour) {
    Node& strip = Scene::Instantiate("battle/banners/area_cleared", At("fightBanner").Parent());
    EXPECT_FALSE(strip.IsActive());
    strip.Require<AreaClearedFX>().Play(100);
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.Sees("区域已肃清！"));
    driver.Wait(0.8f);
    EXPECT_FALSE(strip.IsActive());
}

TEST_F(BannersTest, TheLevelCaptionFinishesHidingBeforeItShowsAgain) {
    Scene::Instantiate("battle/hud/captions#level", At("fightBanner").Parent());
    LVL_txt::inst->ShowUp();
    driver.Wait(0.5f);
    LVL_txt::inst->HideDown();
    LVL_txt::inst->ShowUp();
    driver.Wait(0.4f);
    EXPECT_LT(At("levelCaption").LocalScale().x, 0.1f);
    driver.Wait(2);
    EXPECT_TRUE(driver.Sees("LvL: 4"));
}

} // namespace
} // namespace game
