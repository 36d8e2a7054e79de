/*
 * Drives the fight's banners and captions through their `inst` objects and watches the screen as
 * time passes. A result banner is held until CancelRemote releases it, and a banner asked for
 * meanwhile waits its turn; most tests here depend on that order. BannerPlaceTest repeats its
 * fights on several screen widths and looks at each frame for a banner that meets the enemy's
 * health bar.
 */
#include "QuietFightTest.h"
#include "game/battle/banners/GUImessage.h"
#include "game/battle/hud/LVL_txt.h"
#include "game/player/PlayerController.h"
#include "game/ui/banners/AreaClearedFX.h"
#include "playtest/Sight.h"

namespace game {
namespace {

using BannersTest = QuietFightTest;

// The defeat banner outlasts 5 seconds because nothing has released it. The fight banner needs no
// release: it is up 1 second after its turn comes and gone 1.3 seconds later.
TEST_F(BannersTest, AHeldBannerStaysUntilReleasedAndTheWaitingOneFollows) {
    GUImessage::inst->ShowDefeat();
    GUImessage::inst->ShowFight(false);
    driver.Wait(5);
    EXPECT_TRUE(driver.Sees("失败！"));

    GUImessage::inst->CancelRemote();
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees("战斗！"));
    driver.Wait(1.3f);
    EXPECT_FALSE(driver.Sees("战斗！"));
}

// On the narrowest, an ordinary and the widest phone.
class BannerPlaceTest : public QuietFightTest, public testing::WithParamInterface<int> {
protected:
    BannerPlaceTest() : QuietFightTest({.screenSize = Vec2(GetParam(), 1080)}) {}

    // Fails on each frame, of `frames`, where the fits check finds the banner over the enemy's bar.
    void WatchBannerOverBar(std::string_view words, int frames) {
        // The check comes before the step, so the frame on which the banner was first seen is
        // looked at too. Other misfits are passed over, since a report must name both the banner's
        // words and the bar.
        for (int frame = 0; frame < frames; ++frame) {
            for (const std::string& misfit : tools::Sight().Misfits()) {
                EXPECT_FALSE(misfit.find(words) != std::string::npos &&
                             misfit.find("enemyHealthBar") != std::string::npos)
                    << misfit << " at frame " << frame;
            }
            driver.Step();
        }
    }
};

// The bar grows into its place once the banner has gone: above the robot of the first fights, and at the top
// of the view over a knight.
TEST_P(BannerPlaceTest, TheFightsBannerKeepsClearOfTheEnemysBar) {
    for (const int kind : {0, 7}) {
        driver.Restart();
        tools::StartFight(kind, {.level = 30});
        // Frames are counted from the banner's appearance; without this wait the watch could run
        // out before there is a banner to look at.
        driver.Until("战斗！");
        WatchBannerOverBar("战斗！", 150);
        driver.Wait(1);
        // Proves that the bar does come. If it stayed away, the watch above would find no overlap
        // and pass for nothing.
        EXPECT_TRUE(driver.Sees("enemyHealthBar/value")) << kind;
    }
}

TEST_P(BannerPlaceTest, TheEnemysBarShrinksAwayBelowTheBannerOfALostFight) {
    BeginFight();
    PlayerController::inst->DealDamage(1000, 1000, DamageType::HARD);
    driver.Until("失败！");
    WatchBannerOverBar("失败！", 60);
}

INSTANTIATE_TEST_SUITE_P(Widths, BannerPlaceTest, testing::Values(486, 540, 810));

// Both releases come before any time has passed. The first is remembered for the victory banner,
// which still shows at half a second, and the second takes the fight banner out of the queue.
TEST_F(BannersTest, AReleaseDuringTheFlyInEndsTheBannerAndASecondDropsTheWaitingOne) {
    GUImessage::inst->ShowVictory();
    GUImessage::inst->ShowFight(false);
    GUImessage::inst->CancelRemote();
    GUImessage::inst->CancelRemote();
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.Sees("胜利了！"));
    driver.Wait(0.5f);
    // An inactive banner after one second means that the victory has left and that the fight
    // banner did not follow it.
    EXPECT_FALSE(At("fightBanner", "banner").IsActive());
}

TEST_F(BannersTest, TheStatisticsNameTheLevelThatWasFought) {
    GUImessage::inst->ShowDefeat();
    EXPECT_THAT(Play("calls"), testing::HasSubstr("LevelCount: 4, IsWin: 0, Revice: 0"));

    BeginFight();
    // The defeat banner from the first half is still held and would keep the victory banner
    // waiting.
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
    // ShowUp came right after HideDown, yet the caption is still shrunk at 0.4 seconds: the show
    // waits for the hide to end instead of turning it round halfway.
    EXPECT_LT(At("levelCaption").LocalScale().x, 0.1f);
    driver.Wait(2);
    EXPECT_TRUE(driver.Sees("LvL: 4"));
}

} // namespace
} // namespace game
