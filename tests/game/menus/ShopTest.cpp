/*
 * Plays through the shop's tiles, cooldowns, daily limit and gift button, and judges them by the
 * purse, the visible texts and the buttons that can be pressed. Most tests open the shop through
 * the tab bar, watch a simulated video and move the clock to reach the next state. The gift test
 * group covers the other way in, where a button outside the shop opens it and shares the combo's
 * cooldown. A last parameterized test repeats a tour of the menus at several screen widths.
 */
#include "MenusTest.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "game/menus/gift/IAP_AdClaimBtn.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/menus/shop/IAP_offer.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

using namespace testing;

class ShopTest : public MenusTest {
protected:
    static IAP_Controller& Shop() { return *IAP_Controller::inst; }

    void ShowGiftButton() {
        driver.Wait(1);
        IAP_AdClaimBtn::inst->ShowUp(0);
        driver.Wait(0.5f);
    }

    static std::string ShownAmount(std::string_view tile) {
        // Reads the text as drawn, so it can differ from the offer's own amount, which is what the
        // tests using it compare.
        return Scene::Root().FindDescendant(tile)->FindDescendant("value")->Require<Text>().ShownText();
    }

    static MyButton& TwoVideoButton() {
        return Scene::Root().FindDescendant("coresForTwoVideos")->FindDescendant("card")->Require<MyButton>();
    }

    // Four videos make two grants, the whole allowance of a day.
    void UseUpTheDay() {
        OpenShop();
        for (int video = 0; video < 4; ++video) {
            WatchVideoOn("coresForTwoVideos/card");
        }
    }
};

TEST_F(ShopTest, TheComboCoolsDownForHalfAnHourAcrossARestart) {
    OpenShop();
    // A skipped video pays nothing and must not start the cooldown either, so the badge stays.
    Play("video skip\ntap videoCombo/card\nwait 0.5\nvideo watch");
    EXPECT_THAT(Purse(), Pair(0, 0));
    EXPECT_TRUE(driver.Sees("tabShop/badge"));

    WatchVideoOn("videoCombo/card");
    EXPECT_THAT(Purse(), Pair(500, 30));

    Play("clock +20m");
    driver.Restart();
    OpenShop();
    // Thirty minutes less twenty, less the seconds already waited, leaves nine minutes and some
    // seconds.
    EXPECT_THAT(driver.Texts(), Contains("09"));
    EXPECT_THAT(driver.Buttons(), Not(Contains(HasSubstr("videoCombo"))));
    EXPECT_FALSE(driver.Sees("tabShop/badge"));

    Play("clock +10m\nwait 0.1");
    WatchVideoOn("videoCombo/card");
    EXPECT_THAT(Purse(), Pair(1000, 60));
}

TEST_F(ShopTest, AStoredStartThatIsNoDateIsNoCooldown) {
    driver.Boot();
    // The third text is the largest 64-bit integer: it reads as a number but is refused as a date.
    for (const char* stored : {"", "soon", "9223372036854775807", "-5"}) {
        Preferences::SetText("s_id0955_combo", stored);
        EXPECT_TRUE(Shop().CanBuySomething()) << stored;
    }
    // A valid time does hold the offer back, so the results above come from rejecting the texts
    // and not from ignoring the key.
    Preferences::SetText("s_id0955_combo", WallClock::Now().AddMinutes(10).TicksText());
    EXPECT_FALSE(Shop().CanBuySomething());
}

TEST_F(ShopTest, TwoVideosMakeAGrantAndTwoGrantsADay) {
    OpenShop();
    WatchVideoOn("coresForTwoVideos/card");
    // The first video of a pair pays nothing and moves the counter to 1/2; four videos then make
    // two grants of 50 cores.
    EXPECT_EQ(Store::cores, 0);
    EXPECT_TRUE(driver.Sees("领取(1/2)"));
    for (int video = 0; video < 3; ++video) {
        WatchVideoOn("coresForTwoVideos/card");
    }
    EXPECT_EQ(Store::cores, 100);

    driver.Restart();
    OpenShop();
    EXPECT_TRUE(driver.Sees("明天再来"));
    // Just under 14 hours to midnight, so the test clock stands a little past ten in the morning.
    EXPECT_THAT(driver.Texts(), Contains(StartsWith("13:59:")));
    EXPECT_FALSE(TwoVideoButton().IsEnabled());
    // Even a press that got past the lock would be refused.
    TwoVideoButton().OnClick();
    driver.Wait(4);
    // The wait is longer than a video takes, so a fifth one would have raised the count from 4.
    EXPECT_EQ(Preferences::GetInt("levelTimes"), 4);
}

TEST_F(ShopTest, TheDailyLockLiftsEvenWhenMidnightWasMissed) {
    UseUpTheDay();
    EXPECT_FALSE(TwoVideoButton().IsEnabled());
    // From about ten in the morning, 15 hours lead past midnight to about one. The clock jumps
    // over midnight itself, so the lock can't depend on being awake at that moment.
    Play("clock +15h\nwait 1.1");
    EXPECT_FALSE(driver.Sees("明天再来"));
    EXPECT_TRUE(TwoVideoButton().IsEnabled());
    WatchVideoOn("coresForTwoVideos/card");
    // The count starts again at one of two, with nothing carried over from yesterday.
    EXPECT_TRUE(driver.Sees("领取(1/2)"));
}

TEST_F(ShopTest, TheOtherTilesPayWhatTheyShow) {
    Play("set s_id011cor int 10");
    OpenShop();
    ScrollShopDown();
    EXPECT_EQ(ShownAmount("coinsForVideo"), "500");
    EXPECT_EQ(ShownAmount("coinsForCores"), "1000");
    // Ten cores are less than the price, so this first try is refused and the purse is unchanged.
    Play("tap coinsForCores/card\nwait 0.2");
    EXPECT_TRUE(driver.Sees("星核不足"));
    WatchVideoOn("coinsForVideo/card");
    EXPECT_THAT(Purse(), Pair(500, 10));

    Play("press videoCombo\ndrag 0 -450\nrelease\nwait 1");
    WatchVideoOn("coresForVideo/card");
    ScrollShopDown();
    driver.Tap("coinsForCores/card");
    // The cores from the video and the ten saved match the price exactly: having just enough is
    // accepted and leaves 0.
    EXPECT_THAT(Purse(), Pair(1500, 0));
}

// A tile draws its figure from what it grants, so the two can't drift apart in the content.
TEST_F(ShopTest, EachTileShowsTheAmountItGrants) {
    OpenShop();
    for (const std::string_view tile :
         {"coresForVideo", "coresForTwoVideos", "coinsForVideo", "coinsForCores"}) {
        SCOPED_TRACE(tile);
        auto& offer = Scene::Root().FindDescendant(tile)->Require<IAP_offer>();
        offer.receiveAmount = 37;
        // The amount was changed after the tile had been drawn, so Init has to run again to redraw
        // it.
        offer.Init({});
        EXPECT_EQ(ShownAmount(tile), "37");
    }
}

// Coins that can't be added are not paid for.
TEST_F(ShopTest, CoinsForCoresAtTheTopOfTheRangeAreRefusedBeforeAnythingIsPaid) {
    // Only 647 coins fit below the 32-bit limit of 2147483647, while the tile grants 1000.
    Play("set s_id010 int 2147483000\nset s_id011cor int 500");
    OpenShop();
    ScrollShopDown();
    Play("tap coinsForCores/card\nwait 0.2");
    EXPECT_TRUE(driver.Sees("金币已达上限"));
    EXPECT_THAT(Purse(), Pair(2147483000, 500));
}

TEST_F(ShopTest, PriorityModeTakesTheBarsPlaceAndTellsItsCaller) {
    driver.Wait(1);
    // The callbacks capture this string by reference and add to it, so its final text gives their
    // order as well as their number.
    std::string heard;
    const auto open = [&] {
        return Shop().ShowUp(
            true, [&] { heard += "shown "; }, [&] { heard += "hiding "; }, [&] { heard += "hidden"; });
    };
    EXPECT_TRUE(open());
    // A second request while the shop is open is turned down and must not add to the string.
    EXPECT_FALSE(open());
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees("tabShop"));
    Play("tap leaveShop\nwait 1");
    EXPECT_EQ(heard, "shown hiding hidden");
    EXPECT_TRUE(driver.Sees("tabShop"));
    EXPECT_FALSE(driver.Sees("vipTile"));
}

TEST_F(ShopTest, TheGiftPaysInTheShopAndSharesItsCooldown) {
    ShowGiftButton();
    WatchVideoOn("takeGift");
    driver.Wait(1);
    EXPECT_THAT(Purse(), Pair(500, 30));
    EXPECT_TRUE(driver.Sees("videoCombo/countdown"));
    Play("tap leaveShop\nwait 1");
    // Leaving the shop must not pay the gift a second time.
    EXPECT_THAT(Purse(), Pair(500, 30));

    driver.Restart();
    ShowGiftButton();
    // The gift button shows the combo's cooldown, with 29 full minutes left after the restart.
    EXPECT_THAT(driver.Texts(), Contains("29"));
    EXPECT_THAT(driver.Buttons(), Not(Contains(EndsWith("takeGift"))));
    Play("clock +30m\nwait 0.1");
    EXPECT_THAT(driver.Buttons(), Contains(EndsWith("takeGift")));
}

TEST_F(ShopTest, TheGiftIsPaidOnceWhenTheShopClosesAtOnce) {
    ShowGiftButton();
    driver.Tap("takeGift");
    // Closes the shop as soon as it shows, before the payment has had its usual time; the purse
    // must still receive it once.
    driver.WaitUntil([] { return Shop().flowChecker().IsShowing(); }, "the shop");
    Shop().HideDown(false);
    driver.Wait(2);
    EXPECT_THAT(Purse(), Pair(500, 30));
}

TEST_F(ShopTest, TheGiftIsPaidWhenTheShopIsOpenAlready) {
    ShowGiftButton();
    driver.Tap("takeGift");
    // The shop is opened by other means right after the tap, so the gift finds it open and still
    // has to pay.
    Shop().ShowUp(false);
    driver.Wait(5);
    EXPECT_THAT(Purse(), Pair(500, 30));
}

class MenuFitTest : public MenusTest, public WithParamInterface<float> {
protected:
    // The width comes from the test parameter and goes in through the options, since the screen
    // must have its size before the game is built.
    MenuFitTest() : MenusTest({.screenSize = Vec2(GetParam(), 1080)}) {}
};

TEST_P(MenuFitTest, NoTextLeavesItsPlace) {
    Play("set levelTimes int 5");
    OpenShop();
    Play("fits\ntap vipTile\nwait 1.5\nfits\ntap closeVip\nwait 0.5");
    ScrollShopDown();
    Play(
        "fits\nuntil claimVip\nwait 2\nfits\ntap claimVip\nwait 7\ntap optionsCog\nwait 0.5\ntap "
        "optionsCog\nwait 0.5\nfits");
}

// Against the height of 1080 these are ratios of 0.45, 0.5 and 0.75, from a tall phone to a
// tablet.
INSTANTIATE_TEST_SUITE_P(Widths, MenuFitTest, Values(486, 540, 810));

} // namespace
} // namespace game
