#pragma once

#include "engine/platform/DateTime.h"

namespace game {

// What a kind of device has to supply for the game's five reminders. No failure may reach the caller.
class NotifiactionControllerAbstract {
public:
    virtual ~NotifiactionControllerAbstract() = default;

    virtual void SendNotificationPatrolComplete(int hours) = 0;
    virtual void SendNotificationTournamentClaim(int hours) = 0;
    virtual void SendNotificationPvP_LastDay(engine::DateTime fireTime) = 0;
    virtual void SendNotificationPvP_Restart(engine::DateTime fireTime) = 0;
    virtual void SendNotificationVipPack_WeeklyReward(engine::DateTime fireTime) = 0;
};

} // namespace game
