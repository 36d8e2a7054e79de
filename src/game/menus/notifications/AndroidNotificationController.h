#pragma once

#include "game/menus/notifications/NotifiactionControllerAbstract.h"

namespace game {

// Schedules the reminders with the phone's notification service, over the native bridge.
class AndroidNotificationController final : public NotifiactionControllerAbstract {
public:
    // The service's class on the bridge, and what its `status` answers.
    static constexpr const char* SERVICE = "LocalNotifications";
    enum class Status { UNAVAILABLE = -1, UNDETERMINED, SCHEDULED, DELIVERED };

    // Clears away the notifications that are on display.
    AndroidNotificationController();

    void SendNotificationPatrolComplete(int hours) override;
    void SendNotificationTournamentClaim(int hours) override;
    void SendNotificationPvP_LastDay(engine::DateTime fireTime) override;
    void SendNotificationPvP_Restart(engine::DateTime fireTime) override;
    void SendNotificationVipPack_WeeklyReward(engine::DateTime fireTime) override;
};

} // namespace game
