/*
 * Schedules reminders by calling the phone's service by method name, and keeps the ids it returns
 * in the saved prefs. The five senders differ only in message, time and id slot, and Replace does
 * the work for them: it drops a time already past, cancels what the saved id still points at,
 * schedules anew and saves the new id. The constructor registers the channel that Replace names,
 * so that it is there before a sender runs.
 */
#include "game/menus/notifications/AndroidNotificationController.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/WallClock.h"
#include "game/Prelude.h"
#include "game/core/save/PlayerPrefsController.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;
using Status = AndroidNotificationController::Status;

constexpr const char* CHANNEL_IDENTIFIER = "channel_cindergale";
constexpr int IMPORTANCE_HIGH = 4;

struct Message {
    const char* title;
    const char* text;
    const char* smallIcon;
};

constexpr Message PATROL{"Patrol Complete!", "Get your reward!", "app_icon_small"};
constexpr Message TOURNAMENT{"Tournament is over!", "Claim your Prize!", "tournament_icon"};
constexpr Message PVP_LAST_DAY{"Hurry Up!", "PvP Clash ends soon!", "pvp_icon"};
constexpr Message PVP_RESTART{"New PvP Clash is Started!", "Claim your Prize for the previous one!",
                              "pvp_icon"};
constexpr Message VIP_WEEKLY{"You weekly VIP reward is ready!", "Claim your weekly VIP Pack reward!",
                             "vip_icon"};

// Answers null when the service is missing or fails.
NativeValue CallService(std::string_view method, const NativeArguments& arguments = {}) {
    NativeBridge& bridge = NativeBridge::Current();
    return bridge.Call(bridge.FindClass(AndroidNotificationController::SERVICE), method, arguments);
}

// The function passed as saveID must write the same slot that lastID was read from, or the next
// call would cancel the wrong notification.
void Replace(int lastID, const Message& message, DateTime fireTime, void (*saveID)(int)) {
    // A past time returns before the old notification is touched, so that one stays as it was.
    if (fireTime < WallClock::Now()) {
        return;
    }
    const auto status = static_cast<Status>(CallService("status", {lastID}).As<int>());
    // The enum counts up from -1, so an answer of 1 or 2 leads to a cancel, while -1 and 0 leave
    // nothing to call off.
    if (status == Status::SCHEDULED || status == Status::DELIVERED) {
        CallService("cancel", {lastID});
    }
    const NativeMap content{{"title", message.title},
                            {"text", message.text},
                            {"smallIcon", message.smallIcon},
                            {"largeIcon", "app_icon_large"},
                            {"showTimestamp", "true"}};
    const NativeValue id =
        CallService("schedule", {std::string(CHANNEL_IDENTIFIER), content, fireTime.Ticks()});
    // A failed call answers null, which is no int, so the old id is kept rather than overwritten.
    if (id.Is<int>()) {
        saveID(id.As<int>());
    }
}

} // namespace

AndroidNotificationController::AndroidNotificationController() {
    CallService("cancelAllDisplayed");
    CallService("registerChannel",
                {std::string(CHANNEL_IDENTIFIER), std::string("Cindergale Notification Channel"),
                 std::string("Cindergale notifications"), IMPORTANCE_HIGH});
}

void AndroidNotificationController::SendNotificationPatrolComplete(int hours) {
    // Hours count from the moment of the call: 8 asked for at 10:00 fires at 18:00.
    Replace(Prefs::notificationPatrolID, PATROL, WallClock::Now().AddHours(hours),
            Prefs::SetNotificationPatrolID);
}

void AndroidNotificationController::SendNotificationTournamentClaim(int hours) {
    Replace(Prefs::notificationTournamentID, TOURNAMENT, WallClock::Now().AddHours(hours),
            Prefs::SetNotificationTournamentID);
}

void AndroidNotificationController::SendNotificationPvP_LastDay(DateTime fireTime) {
    Replace(Prefs::notificationPvpLastDayID, PVP_LAST_DAY, fireTime, Prefs::SetNotificationPvpLastDayID);
}

void AndroidNotificationController::SendNotificationPvP_Restart(DateTime fireTime) {
    Replace(Prefs::notificationPvpRestartID, PVP_RESTART, fireTime, Prefs::SetNotificationPvpRestartID);
}

void AndroidNotificationController::SendNotificationVipPack_WeeklyReward(DateTime fireTime) {
    Replace(Prefs::notificationVipPackWeeklyID, VIP_WEEKLY, fireTime, Prefs::SetNotificationVipPackWeeklyID);
}

} // namespace game
