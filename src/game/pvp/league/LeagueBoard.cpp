/*
 * Turns the player's points into a league, the league into a place, and the place into rows of
 * invented rivals. The leagues' point bands must be laid out by PrepareLeagues before a league or
 * place is worked out, which Load and PrepareNewTournament both do. After that
 * RecalculatePositions drives the board: it adds a fight's points or lets time move the rivals,
 * then the rows are filled outward from the player, so that points fall as places grow. As the
 * rows are random, they are saved while they are filled.
 */
#include "game/pvp/league/LeagueBoard.h"

#include <cmath>
#include <numeric>

#include "engine/platform/WallClock.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/tween/Tween.h"
#include "game/pvp/names/FakeNames.h"

namespace game {
namespace {

using Prefs = PlayerPrefsController;

// Places 4 to 9 take the ordinary rows from the top, so that the rows above the player fit their places.
constexpr int FIRST_ORDINARY_PLACE = LeagueBoard::TOP_ROWS + 1;
// This is 4 + 6 = 10: from place 10 on, the six rows above the player have places of their own
// below the top three.
constexpr int FIRST_PLACE_OF_DEFAULT_ROW =
    FIRST_ORDINARY_PLACE + LeagueBoard::REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID;

// The upper bound, itself excluded, for the random step in points between neighbouring places. A
// band 1,000 points wide over 101 places gives 1000 / 100 + 1 = 11, so steps run from 1 to 10 and
// average less than an even spread. A league of one place skips the division by zero.
int GapBound(int min, int max, int first, int last) {
    return (last > first ? (max - min) / (last - first) : 0) + 1;
}

} // namespace

void BoardRow::Set(int newPlace, int newPoints, std::string newName) {
    place = newPlace;
    points = newPoints;
    name = std::move(newName);
    isRealPlayer = false;
}

// The -1 is more than a blank: Read knows the player's row by its negative place.
void BoardRow::SetAsPlayer() {
    place = points = -1;
    name.clear();
    isRealPlayer = true;
}

// For the player only the mark is stored; the old name stays under its key, and Read ignores it.
// For a rival, `write` goes with the last of the two calls.
void BoardRow::Save(bool write) const {
    if (isRealPlayer) {
        Prefs::SetPVPopponentPlaceAndPoints(placeholderID, -1, -1, write);
        return;
    }
    Prefs::SetPVPopponentPlaceAndPoints(placeholderID, place, points, false);
    Prefs::SetPVPopponentName(placeholderID, name, write);
}

void BoardRow::Read() {
    const PlaceAndPoints saved = Prefs::GetPVPopponentPlaceAndPoints(placeholderID);
    place = saved.place;
    points = saved.points;
    isRealPlayer = place < 0;
    name = isRealPlayer ? std::string() : Prefs::GetPVPopponentName(placeholderID);
}

void LeagueBoard::Bind(Fields& fields) {
    fields.Required("leagues", leagues);
    fields.Optional("timeID_opponents", timeID_opponents);
    if (!fields.IsLoading()) {
        return;
    }
    fields.Check(leagues.size() >= 2, "the league needs a top league and others below it");
    fields.Check(!leagues.empty() && leagues.front().firstPlace == 1 && leagues.front().lastPlace == TOP_ROWS,
                 "the top league is places 1 to 3");
    // With the places joined end to end, a place from 1 to the last belongs to exactly one league,
    // which FindLeagueByPlace relies on.
    for (size_t i = 1; i < leagues.size(); ++i) {
        fields.Check(leagues[i].firstPlace == leagues[i - 1].lastPlace + 1, "the leagues leave no gap");
    }
    // The earliest place a new week can draw is 49000 - 149 = 48851, and PrepareNewTournament puts
    // the player in the bottom league without looking it up.
    fields.Check(leagues.back().firstPlace <= LeagueBoard::NEW_WEEK_PLACE_MIN,
                 "the bottom league holds a new week's places");
    const int weights =
        std::accumulate(leagues.begin(), leagues.end(), 0,
                        [](int sum, const PvpLeague& league) { return sum + league.weightPoints_avg; });
    // The bands are stacked from these weights, so their sum must equal the average target for the
    // scaled bands to end near the week's own.
    fields.Check(weights == MIN_POINTS_TO_WIN_AVG, "the leagues' weights sum to 1,600,000");
    fields.Check(leagues.front().weightPoints_avg > 0, "the top league has a weight");
}

// Must run before Load, which reads each row by the key given here. Seven ordinary rows are the
// least that contain index 6, the player's usual row.
void LeagueBoard::SetRows(const std::vector<int>& topIDs, const std::vector<int>& ordinaryIDs) {
    if (topIDs.size() != TOP_ROWS || ordinaryIDs.size() < LEAST_ORDINARY_ROWS) {
        throw std::runtime_error("the board needs three top rows and seven ordinary ones or more");
    }
    top.assign(TOP_ROWS, {});
    ordinary.assign(ordinaryIDs.size(), {});
    for (int i = 0; i < TOP_ROWS; ++i) {
        top[i].placeholderID = topIDs[i];
    }
    for (size_t i = 0; i < ordinaryIDs.size(); ++i) {
        ordinary[i].placeholderID = ordinaryIDs[i];
    }
}

void LeagueBoard::Load() {
    pvpPlace = Prefs::GetPVPplace();
    pvpPoints = std::max(0, Prefs::GetPVPpoints());
    // What no week can have drawn is taken as the usual week's.
    const int lastPlace = Prefs::GetPVPlastPlaceCurrMax();
    const int target = Prefs::GetPVPminPointsToWin_curr();
    // The upper limits are excluded, as in the draws of PrepareNewTournament: 51000 is kept and
    // 51001 is replaced by 50000.
    leagues.back().lastPlace =
        lastPlace >= LAST_PLACE_MIN && lastPlace < LAST_PLACE_MAX ? lastPlace : LAST_PLACE_AVG;
    minPointsToWin_curr =
        target >= MIN_POINTS_TO_WIN_MIN && target < MIN_POINTS_TO_WIN_MAX ? target : MIN_POINTS_TO_WIN_AVG;
    leagueWithPlayer_id = Prefs::GetPVPleagueID();
    for (BoardRow& row : top) {
        row.Read();
    }
    for (BoardRow& row : ordinary) {
        row.Read();
    }
    // The bands are needed even before the first week: a fight or a re-simulation may find no board.
    PrepareLeagues();
    if (leagueWithPlayer_id < 0 && pvpPlace < 0 && Prefs::GetPVPcurrState() == PvpCurrState::OFF) {
        return; // No week yet.
    }

    // A save from elsewhere, or a damaged one: the points say where the player belongs.
    const bool leagueIsLost = leagueWithPlayer_id < 0 || leagueWithPlayer_id > BottomIndex();
    if (leagueIsLost) {
        leagueWithPlayer_id = LeagueOfPoints(pvpPoints);
    }
    // Tested against the league as mended above, so a lost league usually brings the place with
    // it. A place that still lies in the league is kept.
    const bool placeIsLost = !leagues[leagueWithPlayer_id].Holds(pvpPlace);
    if (placeIsLost) {
        pvpPlace = PlaceInLeague(leagueWithPlayer_id);
    }
    if (leagueIsLost || placeIsLost || !HasPlayerRow()) {
        Log::Error("PvP: the saved board did not add up, and is rebuilt");
        FillRows();
        SavePlaceAndLeague();
    }
}

// Stacks the bands from the bottom league up, since each one starts a point above the band below.
// With a target of 1,520,000 the scale is 0.95, so a weight of 100,000 makes a band 95,000 wide: 0
// to 95,000 for the bottom league, and the next starts at 95,001.
void LeagueBoard::PrepareLeagues() {
    const float scale = static_cast<float>(minPointsToWin_curr) / MIN_POINTS_TO_WIN_AVG;
    for (int i = BottomIndex(); i >= 0; --i) {
        PvpLeague& league = leagues[i];
        const int width = RoundToInt(scale * static_cast<float>(league.weightPoints_avg));
        if (i == BottomIndex()) {
            league.pointsInLeague_curr_min = 0;
            league.pointsInLeague_curr_max = width;
        } else {
            const int belowMax = leagues[i + 1].pointsInLeague_curr_max;
            league.pointsInLeague_curr_min = belowMax + 1;
            league.pointsInLeague_curr_max = belowMax + width;
        }
        // The floor of 6 lets steps vary from 1 to 5 even where a league has more places than
        // points.
        league.pointsPerPlaceForOpponents_avg =
            std::max(6, GapBound(league.pointsInLeague_curr_min, league.pointsInLeague_curr_max,
                                 league.firstPlace, league.lastPlace));
    }
    PvpLeague& top123 = leagues.front();
    // Set outright, because the rounded widths need not add up to the target. The gap depends on
    // this end, so it is worked out again.
    top123.pointsInLeague_curr_max = minPointsToWin_curr;
    top123.pointsPerPlaceForOpponents_avg =
        GapBound(top123.pointsInLeague_curr_min, minPointsToWin_curr, top123.firstPlace, top123.lastPlace);
}

void LeagueBoard::PrepareNewTournament() {
    PvpLeague& bottom = leagues.back();
    // The last place and the target are drawn first: the player's place is counted back from the
    // one, and PrepareLeagues scales the bands by the other.
    bottom.lastPlace = Random::Range(LAST_PLACE_MIN, LAST_PLACE_MAX);
    minPointsToWin_curr = Random::Range(MIN_POINTS_TO_WIN_MIN, MIN_POINTS_TO_WIN_MAX);
    pvpPoints = 0;
    // With a last place of 50,000 the player starts somewhere from 49,851 to 50,000.
    pvpPlace = bottom.lastPlace - Random::Range(0, PLACES_BEFORE_LAST_MAX);
    leagueWithPlayer_id = BottomIndex();
    PrepareLeagues();

    Prefs::SetPVPplace(pvpPlace, false);
    Prefs::RenewPVPprevPlace(pvpPlace, false);
    Prefs::SetPVPpoints(pvpPoints, false);
    Prefs::SetPVPleagueID(leagueWithPlayer_id, false);
    Prefs::SetPVPlastPlaceCurrMax(bottom.lastPlace, false);
    Prefs::SetPVPminPointsToWin_curr(minPointsToWin_curr, false);

    FakeNames::nicknames->Shuffle();
    namesTaken = 0;
    BoardRow& player = ordinary[REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID];
    player.SetAsPlayer();
    player.Save(false);

    // A new week may show rows past the last place; the first refill puts them right.
    const int gap = bottom.pointsPerPlaceForOpponents_avg;
    int points = 0;
    for (int r = REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID + 1; r < std::ssize(ordinary); ++r) {
        // The player starts at 0, so the clamp leaves the rows below at 0 as well.
        points = std::max(0, points - Random::Range(1, gap));
        ordinary[r].Set(pvpPlace + r - REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID, points, NextName());
        ordinary[r].Save(false);
    }
    points = 0;
    for (int r = REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID - 1; r >= 0; --r) {
        points += Random::Range(1, gap);
        ordinary[r].Set(pvpPlace - REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID + r, points, NextName());
        ordinary[r].Save(false);
    }
    // Carries on from the highest ordinary row's points, so the top three stay ahead of it, and
    // third place is filled before first.
    for (int r = TOP_ROWS - 1; r >= 0; --r) {
        points += Random::Range(1, League123().pointsPerPlaceForOpponents_avg);
        top[r].Set(r + 1, points, NextName());
        top[r].Save(false);
    }
    Prefs::SetTimeTicks_byID(timeID_opponents, WallClock::Now());
}

// A win with 0.6 health left pays 6000, and one with 0.1 is raised from 1000 to 2500. A loss pays
// more the weaker the enemy was left: at 0.2 the share is (0.2 - 0.5) / (0 - 0.5) = 0.6, or 300
// points. From 0.5 up the share is zero or negative and pays nothing.
int LeagueBoard::PointsForFight(float hpPercent_vector) {
    if (hpPercent_vector > 0) {
        return std::max(POINTS_FOR_WIN_MIN, RoundToInt(hpPercent_vector * POINTS_FOR_WIN_MAX));
    }
    const float enemyShare = -hpPercent_vector;
    const float share =
        (enemyShare - OPPONENT_MAX_HP_ON_FAIL_FOR_REWARD) / (0 - OPPONENT_MAX_HP_ON_FAIL_FOR_REWARD);
    return share > 0 ? RoundToInt(share * POINTS_FOR_FAIL_MAX) : 0;
}

int LeagueBoard::RecalculatePositions(bool afterBattle, float hpPercent_vector, int pointsToAdd) {
    if (afterBattle) {
        // A negative `pointsToAdd` asks for the points to be worked out; zero is taken as given.
        pointsToAdd = std::max(0, pointsToAdd >= 0 ? pointsToAdd : PointsForFight(hpPercent_vector));
        pvpPoints += pointsToAdd;
        Prefs::SetPVPpoints(pvpPoints, false);
        // The league must follow the new points before the place is sought in it. When only time
        // has passed the league is left alone, so a slip out of the top one lasts until the next
        // fight.
        leagueWithPlayer_id = LeagueOfPoints(pvpPoints);
        DistributePointsAndPlaces(hpPercent_vector > 0);
    } else if (const std::optional<DateTime> last = Prefs::GetPastTicks_byID(timeID_opponents)) {
        // Rounded, so that the board moves from 29.5 minutes on.
        const auto minutes = std::lround((WallClock::Now() - *last).TotalMinutes());
        if (minutes < MINUTES_TO_ADD_FAKE_POINTS) {
            return -1;
        }
        DistributePointsAndPlaces(false);
    }
    SavePlaceAndLeague();
    // A fight restarts the half hour too. When no moment was stored, nothing moves, but the count
    // begins here.
    Prefs::SetTimeTicks_byID(timeID_opponents, WallClock::Now());
    return pointsToAdd;
}

// The top league is entered at the start of its band, well before the winning target need be
// reached.
int LeagueBoard::LeagueOfPoints(int points) const {
    if (points >= League123().pointsInLeague_curr_min) {
        return 0;
    }
    for (int i = 1; i <= BottomIndex(); ++i) {
        if (leagues[i].pointsInLeague_curr_min <= points && points <= leagues[i].pointsInLeague_curr_max) {
            return i;
        }
    }
    const bool known = leagueWithPlayer_id >= 0 && leagueWithPlayer_id <= BottomIndex();
    return known ? leagueWithPlayer_id : BottomIndex();
}

int LeagueBoard::PlaceInLeague(int leagueID) const {
    const PvpLeague& league = leagues[leagueID];
    const int lower = leagueID == BottomIndex() ? 0 : leagues[leagueID + 1].pointsInLeague_curr_max;
    const int span = league.pointsInLeague_curr_max - lower;
    // Points beyond the band count as its end: a player who slipped out of the top league with the
    // points for it still stands at the next league's first place. A band of no width gives the
    // first place too.
    const float share =
        span > 0 ? Clamp01(static_cast<float>(pvpPoints - lower) / static_cast<float>(span)) : 1;
    const int place = RoundToInt(static_cast<float>(league.lastPlace) +
                                 static_cast<float>(league.firstPlace - league.lastPlace) * share);
    return std::clamp(place, league.firstPlace, league.lastPlace);
}

// The points' own place is the best that can come out. A win, or reaching the target, gives
// exactly that; otherwise the player may drift down while the points stay as they are.
void LeagueBoard::DistributePointsAndPlaces(bool afterWin) {
    if (leagueWithPlayer_id < 0 || leagueWithPlayer_id > BottomIndex()) {
        leagueWithPlayer_id = LeagueOfPoints(pvpPoints); // A week whose board was never saved.
    }
    const PvpLeague& league = leagues[leagueWithPlayer_id];
    const int place0 = PlaceInLeague(leagueWithPlayer_id);
    if (afterWin || pvpPoints >= minPointsToWin_curr) {
        pvpPlace = place0;
    } else if (leagueWithPlayer_id != 0) {
        // The last place is excluded from the draw, so the player stays within the league.
        pvpPlace = Random::Range(place0, league.lastPlace);
    } else if (Tween::RandomBoolean()) {
        // Half of the time a top player holds a place among the first three.
        pvpPlace = Random::Range(place0, TOP_ROWS + 1);
    } else {
        pvpPlace = Random::Range(place0, leagues[1].lastPlace);
        if (pvpPlace > league.lastPlace) {
            // Keeps league and place in step, for Load treats a place outside its league as damage
            // and rebuilds the board.
            leagueWithPlayer_id = 1;
        }
    }
    FillRows();
}

void LeagueBoard::FillRows() {
    FakeNames::nicknames->Shuffle();
    namesTaken = 0;
    const int last = Bottom().lastPlace;
    const int rows = static_cast<int>(ordinary.size());
    if (pvpPlace <= TOP_ROWS) {
        FillAroundTop(pvpPlace - 1);
        return;
    }
    int row = pvpPlace - FIRST_ORDINARY_PLACE;
    // Near the end of the table the player's row moves down, so that no rows are needed past the
    // last place. With nine ordinary rows and place 49,999 of 50,000, one place lies below, fewer
    // than the two rows under row 6, so the player takes row 8 - 1 = 7.
    if (pvpPlace >= FIRST_PLACE_OF_DEFAULT_ROW) {
        const int below = last - pvpPlace;
        row = below < rows - 1 - REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID
                  ? rows - 1 - std::max(below, 0)
                  : REAL_PLAYER_DEFAULT_ORDINARY_WINDOW_ID;
    }
    FillAroundOrdinary(row);
}

// Walks down and then up from the player, starting both times from the player's own place and
// points. Each step is drawn from the league of the row's place, so the spacing changes where the
// rows cross into another league.
void LeagueBoard::FillAroundOrdinary(int playerRow) {
    ordinary[playerRow].SetAsPlayer();
    ordinary[playerRow].Save(false);
    const int last = Bottom().lastPlace;
    int place = pvpPlace;
    int points = pvpPoints;
    for (int r = playerRow + 1; r < std::ssize(ordinary); ++r) {
        place = std::min(last, place + 1);
        points =
            std::max(0, points - Random::Range(1, FindLeagueByPlace(place).pointsPerPlaceForOpponents_avg));
        ordinary[r].Set(place, points, NextName());
        ordinary[r].Save(false);
    }
    place = pvpPlace;
    points = pvpPoints;
    for (int r = playerRow - 1; r >= 0; --r) {
        place = std::max(League123().lastPlace + 1, place - 1);
        points += Random::Range(1, FindLeagueByPlace(place).pointsPerPlaceForOpponents_avg);
        ordinary[r].Set(place, points, NextName());
        ordinary[r].Save(false);
    }
    points += POINTS_PER_PLACE_VIRTUAL * (League123().lastPlace - TOP_ROWS);
    for (int r = TOP_ROWS - 1; r >= 0; --r) {
        points += Random::Range(1, League123().pointsPerPlaceForOpponents_avg);
        // With the top league ending at 3, rows 0 to 2 get places 1 to 3.
        top[r].Set(League123().lastPlace - (TOP_ROWS - 1 - r), points, NextName());
        top[r].Save(false);
    }
}

// The player sits among the top three here, so the ordinary rows carry on from third place,
// whichever row the player holds.
void LeagueBoard::FillAroundTop(int playerRow) {
    const PvpLeague& top123 = League123();
    const int gap = top123.pointsPerPlaceForOpponents_avg;
    top[playerRow].SetAsPlayer();
    top[playerRow].Save(false);
    int place = pvpPlace;
    int points = pvpPoints;
    for (int r = playerRow - 1; r >= 0; --r) {
        points += Random::Range(1, gap);
        if (points <= pvpPoints) {
            points += Random::Range(1, gap);
        }
        place = std::max(top123.firstPlace, place - 1);
        top[r].Set(place, points, NextName());
        top[r].Save(false);
    }
    // Back to the player, or the rows below would count on from first place. For a player in third
    // place the loop is skipped, and the ordinary rows start from these values at place 4.
    place = pvpPlace;
    points = pvpPoints;
    for (int r = playerRow + 1; r < TOP_ROWS; ++r) {
        place = std::min(top123.lastPlace, place + 1);
        points -= Random::Range(1, gap);
        top[r].Set(place, points, NextName());
        top[r].Save(false);
    }
    const int last = Bottom().lastPlace;
    for (BoardRow& row : ordinary) {
        place = std::min(last, place + 1);
        points =
            std::max(0, points - Random::Range(1, FindLeagueByPlace(place).pointsPerPlaceForOpponents_avg));
        row.Set(place, points, NextName());
        row.Save(false);
    }
}

void LeagueBoard::SavePlaceAndLeague() const {
    Prefs::SetPVPplace(pvpPlace, false);
    Prefs::SetPVPleagueID(leagueWithPlayer_id, false);
}

// Exactly one: none would hide the player, and two would mean that a rival's row was lost.
bool LeagueBoard::HasPlayerRow() const {
    const auto isPlayer = [](const BoardRow& row) { return row.isRealPlayer; };
    return std::ranges::count_if(top, isPlayer) + std::ranges::count_if(ordinary, isPlayer) == 1;
}

// The fillers shuffle the list and reset the count first, so no entry is used twice on a board
// unless the list is shorter than the rows. The list must not be empty.
std::string LeagueBoard::NextName() {
    MyList<std::string>& names = FakeNames::nicknames;
    return names[namesTaken++ % names.Count()];
}

const PvpLeague& LeagueBoard::FindLeagueByPlace(int place) const {
    for (const PvpLeague& league : leagues) {
        if (league.Holds(place)) {
            return league;
        }
    }
    return leagues.back();
}

// With 400,000 points of 1,600,000 this gives 0.25. The target is never zero, since Load and the
// weekly draw both keep it at 1,500,000 or more.
float LeagueBoard::CalculateHardnessPercent() const {
    return Clamp01(static_cast<float>(pvpPoints) / static_cast<float>(minPointsToWin_curr));
}

} // namespace game
