#include "QuietFightTest.h"
#include "game/battle/banners/GUImessage.h"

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

} // namespace
} // namespace game
