/*
 * Turns the time since a saved start into coins and cards. Load restores the earnings first and
 * then the start; Check measures the time and has Earn add only what the tiles don't hold yet, so
 * it can run as often as wanted. Claim pays out, and then Restart clears the tiles and saves a new
 * start.
 */
#include "game/worldmap/patrol/Patrol.h"

#include "engine/platform/WallClock.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/menus/notifications/NotificationController.h"
#include "game/menus/tab_bar/MM_Btn_Inventory.h"
#include "game/menus/tab_bar/MM_Btn_Lootboxes.h"
#include "game/ui/popups/Income.h"
#include "game/worldmap/patrol/PatrolEarning_golda.h"
#include "game/worldmap/patrol/PatrolEarning_upCard.h"

namespace game {
namespace {

constexpr int PATROL_HOURS = 12;

} // namespace

void Patrol::Bind(Fields& fields) {
    fields.Optional("timeID", timeID);
    fields.Optional("TEST_MODE", testMode);
    fields.Required("patrolEarning_golda", patrolEarning_golda);
    fields.Required("patrolEarnings_upCards", patrolEarnings_upCards);
    fields.Check(!patrolEarnings_upCards.empty(), "the patrol needs a kind of card");
}

TimeSpan Patrol::Step() const {
    return testMode ? TimeSpan::FromSeconds(1) : TimeSpan::FromHours(1);
}

TimeSpan Patrol::Length() const {
    return TimeSpan::FromTicks(Step().Ticks() * PATROL_HOURS);
}

bool Patrol::CanClaim() const {
    // Coins alone decide, so one whole step is enough and the patrol needn't be complete.
    return patrolEarning_golda->earnedQuantity() > 0;
}

void Patrol::Load() {
    // Has to come before Check, because Earn subtracts the quantities held from those due.
    patrolEarning_golda->EnsureQuantity();
    for (const Ref<PatrolEarning_upCard>& cards : patrolEarnings_upCards) {
        cards->EnsureQuantity();
    }
    // A start that can't be read begins a new patrol, but what was earned stays to be claimed.
    if (const std::optional<DateTime> start = PlayerPrefsController::GetPastTicks_byID(timeID)) {
        time_patrolStart = *start;
        Check();
    } else {
        Begin();
    }
}

void Patrol::Restart() {
    patrolEarning_golda->ResetQuantity();
    for (const Ref<PatrolEarning_upCard>& cards : patrolEarnings_upCards) {
        cards->ResetQuantity();
    }
    Begin();
}

void Patrol::Begin() {
    time_patrolStart = WallClock::Now();
    // Otherwise the next Check would take the new patrol for a completed one and skip its
    // earnings.
    elapsed = {};
    PlayerPrefsController::SetTimeTicks_byID(timeID, time_patrolStart);
    NotificationController::inst->SendNotificationPatrol(PATROL_HOURS);
}

void Patrol::Check() {
    // Read again each time, for the clock may have been turned back since.
    time_patrolStart = PlayerPrefsController::GetPastTicks_byID(timeID).value_or(time_patrolStart);
    // Taken from the elapsed time of the last call, so the call that reaches the end still pays
    // the final steps and later ones add nothing.
    const bool wasComplete = IsComplete();
    elapsed = std::clamp(WallClock::Now() - time_patrolStart, TimeSpan(), Length());
    if (!wasComplete) {
        Earn(static_cast<int>(elapsed.Ticks() / Step().Ticks()));
    }
}

// Adds what is missing from the pay for that many steps.
void Patrol::Earn(int steps) {
    // With 5 steps gone and 3 held, this adds 2. If the clock went back, the difference is
    // negative and AddQuantity ignores it.
    patrolEarning_golda->AddQuantity(steps - patrolEarning_golda->earnedQuantity());

    // The total is rounded, not each hour's share, so fractions add up. At 0.5 cards an hour, 6
    // steps are due 3 cards; if 2 are held, one is drawn, of a random kind.
    int missing = RoundToInt(static_cast<float>(steps) * MyFirebaseRemoteConfig::cards_from_patrol_per_hour);
    for (const Ref<PatrolEarning_upCard>& cards : patrolEarnings_upCards) {
        missing -= cards->earnedQuantity();
    }
    for (; missing > 0; --missing) {
        patrolEarnings_upCards[Random::Range(0, static_cast<int>(patrolEarnings_upCards.size()))]
            ->AddQuantity(1);
    }
}

void Patrol::Claim() {
    if (!CanClaim()) {
        return;
    }
    patrolEarning_golda->Claim();
    Income::Elements received;
    for (const Ref<PatrolEarning_upCard>& cards : patrolEarnings_upCards) {
        if (cards->earnedQuantity() > 0) {
            cards->Claim();
            received.push_back(cards->incomeElement());
        }
    }
    Income::inst->PrepareAndShow_var1(received, 0, 25, 2, 200, 0.35f);
    MM_Btn_Inventory::inst->CheckAndStartNotif();
    MM_Btn_Lootboxes::inst->CheckAndStartNotif();
    // Comes last, since the payments above read the quantities that this sets to zero. The
    // unfinished step is dropped: a claim after 3 hours 40 minutes pays 3 steps and starts again
    // from now.
    Restart();
}

} // namespace game
