/*
 * Runs the VIP menus from the player's side: a video raises the progress, claiming a level pays
 * its gift and puts on a look, and later checks pay daily and weekly rewards. The tests write
 * saved counters through Play, move the clock, restart the game, and then read the outcome from
 * the screen, the Store and the pending notifications. Check asks the pack whether a panel is due,
 * and its result tells whether one opened.
 */
#include "MenusTest.h"
#include "game/inventory/customization/CustomizationCell.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/menus/vip/VipPack.h"

namespace game {
namespace {

using namespace testing;

class VipTest : public MenusTest {
protected:
    static bool Check() { return VipPack::inst->TryToShowUp(false, false); }

    static bool WearsLook() {
        return std::ranges::all_of(
            std::array{CustomizationType::ATTACH, CustomizationType::FACE, CustomizationType::COLOR},
            [](auto kind) { return CustomizationMenu::inst->GetSubscriptionCell(kind).IsEquipped(); });
    }

    void Claim() { Play("until claimVip 12\nwait 0.7\ntap claimVip\nwait 0.3"); }

    void ReachLevelFour() {
        // Three levels count as claimed already, so the single Claim below takes the fourth.
        Play("set levelTimes int 30\nset getedVip int 3");
        Claim();
    }
};

TEST_F(VipTest, TheFifthVideoBringsTheLook) {
    Play("set levelTimes int 4");
    OpenShop();
    Play("tap vipTile\nwait 0.5");
    EXPECT_THAT(driver.Texts(), IsSupersetOf({"当前: VIP0", "4/5"}));
    Play("tap closeVip\nwait 0.5");

    WatchVideoOn("coresForVideo/card");
    Play("until claimVip 11\nwait 1");
    EXPECT_TRUE(WearsLook());
    EXPECT_TRUE(driver.Sees("23:59:59"));
    EXPECT_THAT(driver.App().Notifications().Pending(),
                Not(Contains(Field(&desktop::Notification::smallIcon, "vip_icon"))));

    driver.Restart();
    driver.Wait(12);
    EXPECT_TRUE(WearsLook());
    EXPECT_FALSE(VipPack::inst->IsMenuActive());

    // The look survives a restart but not the end of its time; it is the check after the clock has
    // moved that takes it off.
    Play("clock +1000d");
    Check();
    EXPECT_FALSE(WearsLook());
}

TEST_F(VipTest, EveryLevelReachedBeforeTheStartPaysItsGiftOnce) {
    Play("set levelTimes int 30");
    for (int level = 1; level <= 4; ++level) {
        Claim();
        driver.Restart();
    }
    driver.Wait(12);
    EXPECT_TRUE(WearsLook());
    EXPECT_EQ(Store::GetLootBoxesOfTypeQuantity(LootBoxType::ADVANCED), 4);
    EXPECT_THAT(Purse(), Pair(1000, 40));
}

TEST_F(VipTest, ACheckPaysOneRewardHoweverManyAreDue) {
    struct Visit {
        const char* clock;
        const char* page; // None when nothing is due.
        int days;
        int weeks;
    };
    ReachLevelFour();
    int coins = 0;
    // The clock steps add up to 23h, 24h, 25h, day 4, back to day 2, day 7 and day 22. Going back
    // neither pays nor lowers the counters. Day 22 counts as 22 days and 3 full weeks, although a
    // single page opens.
    for (const Visit& visit : {Visit{"+23h", nullptr, 0, 0},
                               {"+1h", "dailyReward", 1, 0},
                               {"+1h", nullptr, 1, 0},
                               {"+3d", "dailyReward", 4, 0},
                               {"-2d", nullptr, 4, 0},
                               {"+5d", "weeklyReward", 7, 1},
                               {"+15d", "weeklyReward", 22, 3}}) {
        SCOPED_TRACE(visit.clock);
        Play(std::string("clock ") + visit.clock);
        driver.Restart();
        EXPECT_EQ(Check(), visit.page != nullptr);
        driver.Wait(1.5f);
        EXPECT_TRUE(visit.page ? driver.Sees(visit.page) : !driver.Sees("vipPanel"));
        // Daily and weekly pages are worth the same 1000 coins, so catching up on 15 days adds no
        // more than one day does.
        coins += visit.page ? 1000 : 0;
        EXPECT_EQ(Store::golda, coins);
        EXPECT_EQ(Store::GetIAPsubscriptionDailyRewardsReceived(), visit.days);
        EXPECT_EQ(Store::GetIAPsubscriptionWeeklyRewardsReceived(), visit.weeks);
    }
    // The next week ends on day 28.
    const auto& pending = driver.App().Notifications().Pending();
    // Must be an ASSERT: the iterator found below is dereferenced without another test.
    ASSERT_EQ(std::ranges::count(pending, "vip_icon", &desktop::Notification::smallIcon), 1);
    const DateTime reminder =
        std::ranges::find(pending, "vip_icon", &desktop::Notification::smallIcon)->fireTime;
    EXPECT_EQ(reminder.Date(), tools::Driver::DefaultClock().AddDays(28).Date());
}

TEST_F(VipTest, ACheckWithNothingDueIsSilentAndClearsThePanel) {
    ReachLevelFour();
    Play("wait 7\nclock +1d");
    Check();
    Play("until dailyReward\nwait 2");
    EXPECT_FALSE(Check());
    EXPECT_FALSE(driver.Sees("vipPanel"));
    Play("until income_golda\nwait 7");

    // Empties the recorded calls, so that those examined below come from the last check and the
    // two seconds after it.
    driver.TakeCalls();
    Check();
    EXPECT_FALSE(VipPack::inst->IsMenuActive());
    driver.Wait(2);
    EXPECT_THAT(driver.TakeCalls(), Not(Contains(AnyOf(StartsWith("sound"), HasSubstr("vibrate")))));
}

} // namespace
} // namespace game
