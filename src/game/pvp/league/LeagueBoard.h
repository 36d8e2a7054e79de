#pragma once

#include <string>
#include <vector>

#include "game/pvp/league/PvpLeague.h"

namespace game {

// One row of the board as the store holds it. The player's row keeps no place or points of its own.
struct BoardRow {
    int placeholderID = 0; // The suffix of its keys in the store.
    int place = -1;
    int points = -1;
    std::string name;
    bool isRealPlayer = false;

    void Set(int newPlace, int newPoints, std::string newName);
    void SetAsPlayer();
    void Save(bool write) const;
    void Read();
};

// The week's league, simulated on the device. Of the tens of thousands of rivals only a dozen rows around
// the player are kept; the player's place follows from the points and a table of leagues, and the rows are
// invented afresh around it whenever it moves. All of it lives in the store, so a restart shows the same.
class LeagueBoard {
public:
    static constexpr int POINTS_FOR_WIN_MIN = 2500;
    static constexpr int POINTS_FOR_WIN_MAX = 10000;
    static constexpr int POINTS_FOR_FAIL_MAX = 500;
    static constexpr float OPPONENT_MAX_HP_ON_FAIL_FOR_REWARD = 0.5f;
    static constexpr int MIN_POINTS_TO_WIN_MIN = 1500000;
    static constexpr int MIN_POINTS_TO_WIN_MAX = 1700001;
    static constexpr int MIN_POINTS_TO_WIN_AVG = 1600000;
    static constexpr int POINTS_PER_PLACE_VIRTUAL = 8;
    static constexpr int LAST_PLACE_MIN = 49000;
    static constexpr int LAST_PLACE_MAX = 51001;
    static constexpr int LAST_PLACE_AVG = 50000;
    static constexpr int PLACES_BEFORE_LAST_MAX = 150;
    // The best place that a new week can give: the bottom league must hold it, and milestones lie above it.
    static constexpr int NEW_WEEK_PLACE_MIN = LAST_PLACE_MIN - PLACES_BEFORE_LAST_MAX + 1;
    static constexpr int TOP_ROWS = 3;
    static constexpr int REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID = 6;
    static constexpr int LEAST_ORDINARY_ROWS = 7;
    static constexpr int MINUTES_TO_ADD_FAKE_POINTS = 30;

    void Bind(Fields& fields);

    // The keys of the rows: three for places 1 to 3, then the ordinary ones from the top.
    void SetRows(const std::vector<int>& topIDs, const std::vector<int>& ordinaryIDs);

    // Reads the week back from the store, mending a league index or a board that cannot be right.
    void Load();
    void PrepareLeagues();
    void PrepareNewTournament();
    // Pays a fight, or moves the rivals when half an hour has passed. Returns the points added, or -1
    // when there was no fight and the board was not due.
    int RecalculatePositions(bool afterBattle, float hpPercent_vector, int pointsToAdd);
    void DistributePointsAndPlaces(bool afterWin);

    // The points of a fight from its health vector: a win's remaining health, or minus the enemy's.
    static int PointsForFight(float hpPercent_vector);

    const PvpLeague& FindLeagueByPlace(int place) const;
    float CalculateHardnessPercent() const;

    const std::vector<PvpLeague>& Leagues() const { return leagues; }
    const PvpLeague& League123() const { return leagues.front(); }
    const PvpLeague& Bottom() const { return leagues.back(); }
    int BottomIndex() const { return static_cast<int>(leagues.size()) - 1; }
    const std::vector<BoardRow>& TopRows() const { return top; }
    const std::vector<BoardRow>& OrdinaryRows() const { return ordinary; }
    bool IsInTopLeague() const { return leagueWithPlayer_id == 0; }

    int pvpPoints = 0;
    int pvpPlace = -1;
    int leagueWithPlayer_id = -1;
    int minPointsToWin_curr = MIN_POINTS_TO_WIN_AVG;
    std::string timeID_opponents = "p179";

private:
    // The first league from the top whose band holds the points; the top one has no upper end. Points that
    // no band holds leave the player's league as it is, or the bottom one when it is unknown.
    int LeagueOfPoints(int points) const;
    // Where the points alone put the player in the league.
    int PlaceInLeague(int leagueID) const;
    void SavePlaceAndLeague() const;
    // Invents the rows around the player's place, with freshly shuffled names.
    void FillRows();
    void FillAroundOrdinary(int playerRow);
    void FillAroundTop(int playerRow);
    bool HasPlayerRow() const;
    std::string NextName();

    std::vector<PvpLeague> leagues;
    std::vector<BoardRow> top;
    std::vector<BoardRow> ordinary;
    int namesTaken = 0;
};

} // namespace game
