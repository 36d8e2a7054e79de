/*
 * Passes each reminder request on to the one device controller it owns. Init must run before the
 * first request, since the controller is created there.
 */
#include "game/menus/notifications/NotificationController.h"

#include "game/menus/notifications/AndroidNotificationController.h"

namespace game {

void NotificationController::Init() {
    inst = this;
    // Building the controller already talks to the service: displayed notifications are cleared
    // and the channel is registered at this point.
    controller = std::make_unique<AndroidNotificationController>();
}

void NotificationController::SendNotificationPatrol(int hours) {
    controller->SendNotificationPatrolComplete(hours);
}

void NotificationController::SendNotificationTournament(int hours) {
    controller->SendNotificationTournamentClaim(hours);
}

void NotificationController::SendNotificationPvP_LastDay(DateTime fireTime) {
    controller->SendNotificationPvP_LastDay(fireTime);
}

void NotificationController::SendNotificationPvP_Restart(DateTime fireTime) {
    controller->SendNotificationPvP_Restart(fireTime);
}

void NotificationController::SendNotificationVipPack_WeeklyReward(DateTime fireTime) {
    controller->SendNotificationVipPack_WeeklyReward(fireTime);
}

} // namespace game
