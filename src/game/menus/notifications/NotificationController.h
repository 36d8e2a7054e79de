#pragma once

#include <memory>

#include "game/Prelude.h"
#include "game/menus/notifications/NotifiactionControllerAbstract.h"

namespace game {

// Reminds the player of timed events through the device's notifications. Each kind replaces its own last
// one. On a device without the service every request does nothing.
class NotificationController : public Component {
public:
    static inline Ref<NotificationController> inst;

    void Init();

    void SendNotificationPatrol(int hours);
    void SendNotificationTournament(int hours);
    // These ignore a time that has passed.
    void SendNotificationPvP_LastDay(DateTime fireTime);
    void SendNotificationPvP_Restart(DateTime fireTime);
    void SendNotificationVipPack_WeeklyReward(DateTime fireTime);

private:
    std::unique_ptr<NotifiactionControllerAbstract> controller;
};

} // namespace game
