// The save store's operations for ads, offers, notifications and moments.

#include "engine/platform/WallClock.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/SaveKeys.h"

namespace game {

// The permanent and the temporary switch have separate fields and keys, so ending a temporary one
// leaves this one in force.
void PlayerPrefsController::SetNoAds_permanent() {
    noAds_permanent = true;
    keys::NO_ADS_PERMANENT.Write(true);
}

void PlayerPrefsController::SetNoAds_temp(bool adsTemporaryDisabled) {
    noAds_temp = adsTemporaryDisabled;
    keys::NO_ADS_TEMP.Write(adsTemporaryDisabled);
}

void PlayerPrefsController::WriteBannerActivated() {
    // The field guards the key: once it is set, later calls keep the number drawn the first time
    // instead of replacing it with another.
    if (!bannerActivated) {
        bannerActivated = true;
        keys::BANNER_ACTIVATED.Write(Random::Range(3, 100000));
    }
}

bool PlayerPrefsController::IsIAPstarterPackReceived() {
    return keys::IAP_STARTER_PACK_OK.Read();
}

void PlayerPrefsController::OnIAPstarterPackReceived() {
    keys::IAP_STARTER_PACK_OK.Write(true);
}

int PlayerPrefsController::IAPpromoLastLvlShown() {
    return keys::IAP_PROMO_LAST_LVL_SHOWN.Read();
}

bool PlayerPrefsController::IAPstPackPromoFirstShown() {
    return keys::IAP_STARTER_PACK_PROMO_FIRST_SHOWN.Read();
}

bool PlayerPrefsController::IAPsubscriptionPromoFirstShown() {
    return keys::IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN.Read();
}

bool PlayerPrefsController::LastIAPpromoShownStpackOrSubscription() {
    // True means that the starter pack was the last promo shown, false that it was the
    // subscription; the two methods below write it that way.
    return keys::IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION.Read();
}

void PlayerPrefsController::OnIAPstPackPromoShown() {
    keys::IAP_STARTER_PACK_PROMO_FIRST_SHOWN.Write(true);
    keys::IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION.Write(true);
    // Both promos share this key, so it holds the level of whichever was shown last: the starter
    // pack at level 5 and then the subscription at level 8 leave 8.
    keys::IAP_PROMO_LAST_LVL_SHOWN.Write(level);
}

void PlayerPrefsController::OnIAPsubscriptionPromoShown() {
    keys::IAP_SUBSCRIPTION_PROMO_FIRST_SHOWN.Write(true);
    // False is the subscription's side of the shared flag. The starter pack's own "first shown"
    // key isn't touched, so each promo remembers its first showing separately.
    keys::IAP_LAST_SHOWN_PROMO_STPACK_OR_SUBSCRIPTION.Write(false);
    keys::IAP_PROMO_LAST_LVL_SHOWN.Write(level);
}

int PlayerPrefsController::GetIAPsubscriptionWeeklyRewardsReceived() {
    return keys::IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED.Read();
}

void PlayerPrefsController::SetIAPsubscriptionWeeklyRewardsReceived(int quantity, bool write) {
    // The quantity replaces the stored one; the caller does the counting.
    keys::IAP_SUBSCRIPTION_WEEKLY_REWARDS_RECEIVED.Write(quantity, write);
}

int PlayerPrefsController::GetIAPsubscriptionDailyRewardsReceived() {
    return keys::IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED.Read();
}

void PlayerPrefsController::SetIAPsubscriptionDailyRewardsReceived(int quantity, bool write) {
    keys::IAP_SUBSCRIPTION_DAILY_REWARDS_RECEIVED.Write(quantity, write);
}

bool PlayerPrefsController::GetIAPsubscriptionIsActive() {
    return keys::IAP_SUBSCRIPTION_ACTIVE_KEY.Read();
}

void PlayerPrefsController::SetIAPsubscriptionIsActive(bool isActive, bool write) {
    keys::IAP_SUBSCRIPTION_ACTIVE_KEY.Write(isActive, write);
}

bool PlayerPrefsController::GetRateUsOk() {
    return keys::RATE_US_OK.Read();
}

void PlayerPrefsController::SetRateUsOk() {
    keys::RATE_US_OK.Write(true);
}

bool PlayerPrefsController::GetRateUs_ShownFirst() {
    return keys::RATE_US_SHOWN_FIRST.Read();
}

void PlayerPrefsController::SetRateUs_ShownFirst() {
    keys::RATE_US_SHOWN_FIRST.Write(true);
}

bool PlayerPrefsController::GetRateUs_ShownLast() {
    return keys::RATE_US_SHOWN_LAST.Read();
}

void PlayerPrefsController::SetRateUs_ShownLast() {
    keys::RATE_US_SHOWN_LAST.Write(true);
}

void PlayerPrefsController::SetNotificationPatrolID(int id) {
    // The field and the key must carry the same ID, so that the notification can still be
    // identified after a restart; the four setters below work the same way.
    notificationPatrolID = id;
    keys::NOTIFICATION_PATROL_ID_KEY.Write(id);
}

void PlayerPrefsController::SetNotificationTournamentID(int id) {
    notificationTournamentID = id;
    keys::NOTIFICATION_TOURNAMENT_ID_KEY.Write(id);
}

void PlayerPrefsController::SetNotificationPvpLastDayID(int id) {
    notificationPvpLastDayID = id;
    keys::NOTIFICATION_PVP_LAST_DAY_ID_KEY.Write(id);
}

void PlayerPrefsController::SetNotificationPvpRestartID(int id) {
    notificationPvpRestartID = id;
    keys::NOTIFICATION_PVP_RESTART_ID_KEY.Write(id);
}

void PlayerPrefsController::SetNotificationVipPackWeeklyID(int id) {
    notificationVipPackWeeklyID = id;
    keys::NOTIFICATION_VIP_PACK_WEEKLY_ID_KEY.Write(id);
}

std::optional<DateTime> PlayerPrefsController::GetTimeTicks_byID(std::string_view timeID) {
    // Nothing comes back when the stored text can't be parsed as ticks, so callers need to handle
    // a missing moment.
    return DateTime::ParseTicks(keys::TIME_TICKS_ID_KEY(timeID).Read());
}

// For moments that should already have passed. One that lies too far ahead, as can happen when the
// device's clock has been set back, is replaced by the present, so that a wait measured from it
// can't last almost without end.
std::optional<DateTime> PlayerPrefsController::GetPastTicks_byID(std::string_view timeID) {
    const std::optional<DateTime> moment = GetTimeTicks_byID(timeID);
    if (!moment) {
        return moment;
    }
    const DateTime now = WallClock::Now();
    // The limit itself is still accepted, so a moment slightly in the future is returned unchanged
    // and callers must cope with a negative elapsed time.
    if (*moment > now.AddDays(FURTHEST_AHEAD_DAYS)) {
        // The correction is saved so that later calls count from this same moment; otherwise each
        // call would return a new "now" and no time would ever seem to pass.
        SetTimeTicks_byID(timeID, now);
        return now;
    }
    return moment;
}

void PlayerPrefsController::SetTimeTicks_byID(std::string_view timeID, std::optional<DateTime> moment) {
    // An empty optional is written too, so it replaces an earlier moment instead of leaving it in
    // place.
    keys::TIME_TICKS_ID_KEY(timeID).Write(moment ? moment->TicksText() : "");
}

} // namespace game
