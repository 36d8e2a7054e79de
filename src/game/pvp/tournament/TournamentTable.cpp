/*
 * Runs the tournament through ACTIVE, CLAIM and COOLDOWN, with the state in the saved preferences
 * and fifty sorted rows in memory. Init must come first, since it creates the rows that the other
 * methods index. Start fills them for a new run, and OnMissionEnd and AddFakePoints raise the
 * points; these paths end in SortAndSave, which orders and writes the rows and finds the player's
 * place. The end time is worked out from the saved start, and ClaimReward pays by place and begins
 * the cooldown.
 */
#include "game/pvp/tournament/TournamentTable.h"

#include "engine/platform/WallClock.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/menus/notifications/NotificationController.h"
#include "game/pvp/names/FakeNames.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

constexpr int TOP_PLACES = 3;
// The last place of each band, in rising order. The final entry equals PLACES, which stops the
// search in Band for every place that it lets through.
constexpr int BAND_ENDS[] = {1, 2, 3, 5, 10, 25, TournamentTable::PLACES};

} // namespace

int TournamentTable::Band(int place) {
    if (place < 1 || place > PLACES) {
        return -1;
    }
    // Place 7 passes the ends 1, 2, 3 and 5 and stops at 10, which gives band 4.
    int band = 0;
    while (place > BAND_ENDS[band]) {
        ++band;
    }
    return band;
}

TournamentPrize TournamentTable::PrizeOfPlace(int place, const std::array<TournamentPrize, 3>& top) {
    if (place <= TOP_PLACES) {
        // Place 1 reads index 0. A place below 1 also gets here, and at() throws for it.
        return top.at(place - 1);
    }
    const int coins = place <= 5    ? GOLDA_FOR_POS_4_5
                      : place <= 10 ? GOLDA_FOR_POS_6_10
                      : place <= 25 ? GOLDA_FOR_POS_11_25
                                    : GOLDA_FOR_POS_26_50;
    return {PrizeType::GOLDA, coins};
}

void TournamentTable::Init(const std::array<TournamentPrize, 3>& topPrizes) {
    playerWindows.assign(PLACES, {});
    for (int i = 0; i < PLACES; ++i) {
        playerWindows[i].position = i + 1;
        playerWindows[i].prize = PrizeOfPlace(i + 1, topPrizes);
    }
    currState = Prefs::GetTournamentCurrState();
    if (const std::optional<DateTime> start = Prefs::GetPastTicks_byID(TIME_ID)) {
        ticks_tournamentEnds = start->AddHours(HOURS_ACTIVE);
    }
    // A cooldown has no table to read back. The rows then hold just their positions and prizes
    // until Start fills in the rest, and playerPlace stays at -1.
    if (currState == TournamentState::COOLDOWN) {
        return;
    }
    for (TournamentRow& row : playerWindows) {
        const int points = Prefs::GetFakeOpponentPPointsForLbrd(row.position);
        // A negative value marks the player's row, since SortAndSave writes -1 there. The player's
        // real points are saved apart from the table and fetched on the next line.
        row.isPlayer = points < 0;
        row.ppAmount = row.isPlayer ? Prefs::GetTournamentEarnedPP() : points;
        row.name = row.isPlayer ? Prefs::playerName : Prefs::GetFakeOpponentNameForLbrd(row.position);
    }
    EnsurePlayerRow();
    SortAndSave();
}

void TournamentTable::EnsurePlayerRow() {
    bool found = false;
    int renamed = 0;
    for (TournamentRow& row : playerWindows) {
        // std::exchange returns the old value of found: the first player's row sees false and
        // stays, and each further one sees true and becomes a rival with 0 points.
        if (row.isPlayer && std::exchange(found, true)) {
            row.isPlayer = false;
            row.ppAmount = 0;
            row.name = (*FakeNames::nicknames)[renamed++];
        }
    }
    if (!found) {
        // The rival in the last row gives way to the player. The row need not fit there by its
        // points, because Init sorts straight afterwards.
        TournamentRow& last = playerWindows.back();
        last.isPlayer = true;
        last.ppAmount = Prefs::GetTournamentEarnedPP();
        last.name = Prefs::playerName;
    }
    if (!found || renamed > 0) {
        Log::Error("Tournament: the saved table had no single place of the player's, and is mended");
    }
}

bool TournamentTable::CheckStartFinishTournament(bool afterBattle, int earnedPPAmount) {
    if (Prefs::level < FIRST_LEVEL) {
        return false;
    }
    currState = Prefs::GetTournamentCurrState();
    // An unclaimed prize blocks the next tournament until ClaimReward moves the state on.
    if (currState == TournamentState::CLAIM) {
        return false;
    }
    const DateTime now = WallClock::Now();
    const std::optional<DateTime> start = Prefs::GetPastTicks_byID(TIME_ID);
    if (currState == TournamentState::COOLDOWN) {
        // A cooldown without a saved time counts as over, so a tournament starts at once.
        if (start && now < start->AddHours(HOURS_COOLDOWN)) {
            return false;
        }
        Start(now);
        return true;
    }
    if (start) {
        ticks_tournamentEnds = start->AddHours(HOURS_ACTIVE);
        if (IsOver(now)) {
            // OnMissionEnd does nothing outside ACTIVE, so the points of the battle must be added
            // before the state turns to CLAIM.
            if (afterBattle) {
                OnMissionEnd(earnedPPAmount);
            }
            currState = TournamentState::CLAIM;
            Prefs::SetTournamentCurrState(currState);
        }
    }
    return false;
}

void TournamentTable::Start(DateTime now) {
    currState = TournamentState::ACTIVE;
    Prefs::SetTournamentCurrState(currState);
    Prefs::SetTimeTicks_byID(TIME_ID, now);
    Prefs::SetTimeTicks_byID(TIME_FAKE_POINTS_ID, now);
    ticks_tournamentEnds = now.AddHours(HOURS_ACTIVE);
    if (NotificationController::inst) {
        NotificationController::inst->SendNotificationTournament(HOURS_ACTIVE);
    }
    Prefs::WriteNewTournamentNotification(true);
    // The player begins at the last place, so NeedToShowAutomatically sees no change of band until
    // the player climbs to place 25 or better.
    Prefs::SetTournamentPrevPlaceForLbrd_player(PLACES);

    MyList<std::string>& names = FakeNames::nicknames;
    // Dealing from one shuffle uses no list entry twice. It reorders the shared list itself, not a
    // copy.
    names.Shuffle();
    for (int i = 0; i < PLACES - 1; ++i) {
        TournamentRow& row = playerWindows[i];
        row.ppAmount = Random::Range(FAKE_POINTS_ONSTART_MIN, FAKE_POINTS_ONSTART_MAX);
        row.name = names[i];
        row.isPlayer = false;
    }
    Prefs::SetQuantFakeOpponentsReachedHiscore(0);
    Prefs::SetTournamentEarnedPP(0);
    TournamentRow& player = playerWindows.back();
    player.isPlayer = true;
    // Rivals start with at least 5 points, so the sort leaves the player at place 50.
    player.ppAmount = 0;
    player.name = Prefs::playerName;
    SortAndSave();
}

void TournamentTable::OnMissionEnd(int earnedPPAmount) {
    if (currState != TournamentState::ACTIVE) {
        return;
    }
    if (earnedPPAmount > 0) {
        Prefs::SetTournamentEarnedPP(Prefs::GetTournamentEarnedPP() + earnedPPAmount);
        for (TournamentRow& row : playerWindows) {
            if (row.isPlayer) {
                row.ppAmount = Prefs::GetTournamentEarnedPP();
            }
        }
    }
    // Rivals move after a lost mission too, but each with a chance of 0.2 a step instead of 0.5.
    AddFakePoints(true, earnedPPAmount > 0);
}

void TournamentTable::AddFakePoints(bool afterMission, bool onWin) {
    if (currState != TournamentState::ACTIVE) {
        return;
    }
    int steps = 1;
    if (!afterMission) {
        const DateTime now = WallClock::Now();
        if (const std::optional<DateTime> last = Prefs::GetPastTicks_byID(TIME_FAKE_POINTS_ID)) {
            const auto minutes = static_cast<int>((now - *last).TotalMinutes());
            if (minutes < MINUTES_ADD_FAKE_POINTS) {
                return;
            }
            // Longer absences allow more steps: 95 minutes give 95 / 30 + 1 = 4 as the upper
            // bound. The time is then stamped anew, so minutes beyond the last full half hour are
            // not carried over.
            steps = Random::Range(1, minutes / MINUTES_ADD_FAKE_POINTS + 1);
        }
        Prefs::SetTimeTicks_byID(TIME_FAKE_POINTS_ID, now);
    }
    int reached = Prefs::GetQuantFakeOpponentsReachedHiscore();
    const float chance =
        afterMission && onWin ? FAKE_ADD_POINTS_CHANCE_ON_WIN : FAKE_ADD_POINTS_CHANCE_ON_FAIL;
    // Once a rival has reached 750, the saved count keeps all rivals still until Start resets it.
    // The step in which it happens still runs through the remaining rows, so the count can exceed
    // 1.
    for (int step = 0; step < steps && reached == 0; ++step) {
        for (TournamentRow& row : playerWindows) {
            if (row.isPlayer || row.ppAmount >= FAKE_POINTS_MAX || Random::Value() > chance) {
                continue;
            }
            row.ppAmount += Random::Range(FAKE_POINTS_STEP_MIN, FAKE_POINTS_STEP_MAX);
            if (row.ppAmount >= FAKE_POINTS_MAX) {
                ++reached;
            }
        }
    }
    Prefs::SetQuantFakeOpponentsReachedHiscore(reached);
    SortAndSave();
}

void TournamentTable::SortAndSave() {
    for (int i = 0; i < PLACES - 1; ++i) {
        for (int j = i + 1; j < PLACES; ++j) {
            TournamentRow& upper = playerWindows[i];
            TournamentRow& lower = playerWindows[j];
            // Ties favour the player: with 120 points each, a player below a rival is swapped up,
            // while a rival below the player stays. Position and prize are left out of the swaps
            // because they belong to the place.
            if (lower.ppAmount > upper.ppAmount || (lower.isPlayer && lower.ppAmount >= upper.ppAmount)) {
                std::swap(upper.name, lower.name);
                std::swap(upper.ppAmount, lower.ppAmount);
                std::swap(upper.isPlayer, lower.isPlayer);
            }
        }
    }
    // Names go with their points every time, so that a restart reads each rival back whole.
    for (const TournamentRow& row : playerWindows) {
        const bool last = row.position == PLACES;
        Prefs::SetFakeOpponentDataForLbrd(row.position, row.name, row.isPlayer ? -1 : row.ppAmount, last);
        if (row.isPlayer) {
            playerPlace = row.position;
        }
    }
    playerPoints = Prefs::GetTournamentEarnedPP();
    prevRealPlayerPos_lastTimeMenuOpened = Prefs::GetTournamentPrevPlaceForLbrd_player();
}

bool TournamentTable::CheckTimeUp(DateTime now) {
    if (currState != TournamentState::ACTIVE) {
        return false;
    }
    // Read again each time, for the clock may have been turned back since.
    if (const std::optional<DateTime> start = Prefs::GetPastTicks_byID(TIME_ID)) {
        ticks_tournamentEnds = start->AddHours(HOURS_ACTIVE);
    }
    if (!IsOver(now)) {
        return false;
    }
    currState = TournamentState::CLAIM;
    Prefs::SetTournamentCurrState(currState);
    return true;
}

bool TournamentTable::FromButton_CheckClaim() {
    return CheckTimeUp(WallClock::Now());
}

bool TournamentTable::NeedToShowAutomatically() const {
    switch (currState) {
    case TournamentState::COOLDOWN:
        return false;
    case TournamentState::CLAIM:
        return true;
    case TournamentState::ACTIVE:
        break;
    }
    // Only a change of band counts. Going from place 24 to 12 stays in band 5, while going from 12
    // to 10 enters band 4.
    return Prefs::needToShowFirstTournament ||
           Band(playerPlace) != Band(prevRealPlayerPos_lastTimeMenuOpened);
}

void TournamentTable::RenewPreviousPlace() {
    // The saved place must be read before it is overwritten, so that PreviousPlace gives the place
    // seen at the opening before this one.
    prevRealPlayerPos_lastTimeMenuOpened = Prefs::GetTournamentPrevPlaceForLbrd_player();
    Prefs::SetTournamentPrevPlaceForLbrd_player(playerPlace);
}

std::optional<TournamentPrize> TournamentTable::ClaimReward() {
    // The first claim leaves CLAIM, so a second call returns nothing and the caller must hand out
    // the prize it gets. The check on the place guards the index below.
    if (currState != TournamentState::CLAIM || playerPlace < 1) {
        return std::nullopt;
    }
    const TournamentPrize prize = playerWindows[playerPlace - 1].prize;
    Prefs::SetTournamentPrevPlaceForLbrd_player(PLACES);
    prevRealPlayerPos_lastTimeMenuOpened = PLACES;
    // One saved time serves both phases: the start while ACTIVE, and the claim during COOLDOWN.
    Prefs::SetTimeTicks_byID(TIME_ID, WallClock::Now());
    currState = TournamentState::COOLDOWN;
    Prefs::SetTournamentCurrState(currState);
    return prize;
}

} // namespace game
