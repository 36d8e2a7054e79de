/*
 * Checks scheduled notifications by sending them through NotificationController, moving the clock
 * and looking at what reached a fake display. The display writes into a vector owned by the
 * fixture, so the record outlives the app when it is reopened. After each Reopen, Start has to run
 * again, since it installs a new display before booting.
 */
#include <fstream>

#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "game/menus/notifications/NotificationController.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace testing;
using desktop::Notification;

class Shade final : public desktop::NotificationDisplay {
public:
    explicit Shade(std::vector<Notification>& shown) : shown(shown) {}

    void Show(const Notification& notification) override { shown.push_back(notification); }
    void Withdraw(int id) override {
        std::erase_if(shown, [id](const Notification& entry) { return entry.id == id; });
    }

private:
    std::vector<Notification>& shown;
};

class NotificationsTest : public GameTest {
protected:
    void Start() {
        driver.App().Notifications().SetDisplay(std::make_unique<Shade>(shown));
        driver.Boot();
    }

    std::vector<Notification> shown;
};

TEST_F(NotificationsTest, EachKindReplacesItsLastAndSurvivesARestart) {
    Start();
    NotificationController::inst->SendNotificationPatrol(1);
    // Replaces the one-hour patrol notice; otherwise that one would be shown when the clock has
    // moved 11 hours.
    NotificationController::inst->SendNotificationPatrol(12);
    NotificationController::inst->SendNotificationPvP_LastDay(WallClock::Now().AddHours(20));
    // A time already past neither shows a notice nor cancels the one set just before, which still
    // arrives below.
    NotificationController::inst->SendNotificationPvP_LastDay(WallClock::Now().AddSeconds(-1));
    driver.Reopen();
    Start();

    Play("clock +11h\nwait 0.1");
    EXPECT_THAT(shown, IsEmpty());
    Play("clock +10h\nwait 0.1");
    EXPECT_THAT(shown, ElementsAre(Field(&Notification::title, "Patrol Complete!"),
                                   Field(&Notification::title, "Hurry Up!")));

    // Scheduling a new patrol notice also withdraws the old one from the display.
    NotificationController::inst->SendNotificationPatrol(12);
    EXPECT_THAT(shown, ElementsAre(Field(&Notification::title, "Hurry Up!")));
}

TEST_F(NotificationsTest, WhatFellDueWhileClosedIsNotShown) {
    Start();
    NotificationController::inst->SendNotificationTournament(24);
    driver.Reopen();
    // The clock passes the 24-hour mark between Reopen and Start, while nothing is running to show
    // the notice.
    WallClock::Advance(TimeSpan::FromHours(25));
    Start();
    driver.Wait(0.1f);
    EXPECT_THAT(shown, IsEmpty());
}

// Nesting deep enough to exhaust the stack, were it read into a tree, leaves nothing scheduled.
TEST_F(NotificationsTest, ASavedStateNestedTooDeeplyIsDropped) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The nesting is tried both as the whole document and inside the pending list, where the outer
    // object looks normal.
    for (const std::string& saved : {deep, R"({"lastID":4,"pending":)" + deep + "}"}) {
        std::ofstream(driver.DataFolder() / "notifications.json") << saved;
        driver.Reopen();
        Start();
        EXPECT_THAT(driver.App().Notifications().Pending(), IsEmpty());
        // Dropping the bad state must leave scheduling usable.
        NotificationController::inst->SendNotificationPatrol(12);
        EXPECT_THAT(driver.App().Notifications().Pending(), SizeIs(1));
    }
}

TEST_F(NotificationsTest, WithoutTheServiceNothingHappens) {
    // Removed before Start, so the game boots without it; the preference below staying 0 shows
    // that the call left no record either.
    driver.Bridge().Remove("LocalNotifications");
    Start();
    NotificationController::inst->SendNotificationPatrol(12);
    EXPECT_THAT(driver.App().Notifications().Pending(), IsEmpty());
    EXPECT_EQ(Preferences::GetInt("n_id6735"), 0);
}

} // namespace
} // namespace game
