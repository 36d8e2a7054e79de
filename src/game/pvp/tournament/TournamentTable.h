#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

enum class PrizeType { GOLDA, CORES };

// What a place of the tournament pays.
struct TournamentPrize {
    PrizeType prizeType = PrizeType::GOLDA;
    int prizeAmount = 0;

    void Bind(Fields& fields) {
        fields.Required("prizeType", prizeType);
        fields.Required("prizeAmount", prizeAmount);
    }
    bool operator==(const TournamentPrize&) const = default;
};

// One place of the table. The place and its prize stay; the contents move between places as they sort.
struct TournamentRow {
    int position = 0;
    TournamentPrize prize;
    std::string name;
    int ppAmount = 0;
    bool isPlayer = false;
};

// The medal tournament: 24 hours on a table of fifty, the player's planet points of the missions won in that
// time against 49 invented rivals who gain points while the player plays and while time passes, until one of
// them reaches 750. The prize of the place is claimed once it is over, and the next starts 12 hours later.
class TournamentTable {
public:
    static constexpr int PLACES = 50;
    static constexpr int FIRST_LEVEL = 6;
    static constexpr int HOURS_ACTIVE = 24;
    static constexpr int HOURS_COOLDOWN = 12;
    static constexpr int MINUTES_ADD_FAKE_POINTS = 30;
    static constexpr int GOLDA_FOR_POS_4_5 = 1500;
    static constexpr int GOLDA_FOR_POS_6_10 = 1000;
    static constexpr int GOLDA_FOR_POS_11_25 = 500;
    static constexpr int GOLDA_FOR_POS_26_50 = 250;
    static constexpr int FAKE_POINTS_MAX = 750;
    static constexpr int FAKE_POINTS_ONSTART_MIN = 5;
    static constexpr int FAKE_POINTS_ONSTART_MAX = 500;
    static constexpr int FAKE_POINTS_STEP_MIN = 4;
    static constexpr int FAKE_POINTS_STEP_MAX = 11;
    static constexpr float FAKE_ADD_POINTS_CHANCE_ON_WIN = 0.5f;
    static constexpr float FAKE_ADD_POINTS_CHANCE_ON_FAIL = 0.2f;
    static constexpr std::string_view TIME_ID = "7tur";
    static constexpr std::string_view TIME_FAKE_POINTS_ID = "7tur4f";

    // The band of places that share a prize, 0 for place 1 up to 6 for places 26 to 50; -1 for none.
    static int Band(int place);
    static TournamentPrize PrizeOfPlace(int place, const std::array<TournamentPrize, 3>& top);

    // Builds the fifty places and reads a running tournament back.
    void Init(const std::array<TournamentPrize, 3>& topPrizes);

    // Starts a tournament when one is due, and moves a finished one to CLAIM. Returns whether it started one.
    bool CheckStartFinishTournament(bool afterBattle, int earnedPPAmount);
    void OnMissionEnd(int earnedPPAmount);
    // The steps that the rivals take with time, at most once per half hour.
    void AddTimedPoints() { AddFakePoints(false, false); }
    bool FromButton_CheckClaim();
    bool NeedToShowAutomatically() const;
    // In CLAIM: what the player's place pays. The tournament then cools down.
    std::optional<TournamentPrize> ClaimReward();

    TournamentState State() const { return currState; }
    DateTime Ends() const { return ticks_tournamentEnds; }
    bool IsOver(DateTime now) const { return now >= ticks_tournamentEnds; }
    // No more than a tournament lasts, though the clock was set back before its start.
    TimeSpan TimeLeft(DateTime now) const {
        return std::min(ticks_tournamentEnds - now, TimeSpan::FromHours(HOURS_ACTIVE));
    }
    // Moves the tournament to CLAIM once its time is up. Returns whether it did.
    bool CheckTimeUp(DateTime now);

    const std::vector<TournamentRow>& Rows() const { return playerWindows; }
    // 1 to 50; -1 while no row is the player's.
    int PlayerPlace() const { return playerPlace; }
    int PlayerPoints() const { return playerPoints; }
    int PreviousPlace() const { return prevRealPlayerPos_lastTimeMenuOpened; }
    // The panel records the place that the player has now seen.
    void RenewPreviousPlace();

private:
    void Start(DateTime now);
    void AddFakePoints(bool afterMission, bool onWin);
    void SortAndSave();
    // A table read back without exactly one player's row gets one.
    void EnsurePlayerRow();

    TournamentState currState = TournamentState::COOLDOWN;
    DateTime ticks_tournamentEnds;
    std::vector<TournamentRow> playerWindows;
    int playerPlace = -1;
    int playerPoints = 0;
    int prevRealPlayerPos_lastTimeMenuOpened = -1;
};

} // namespace game
