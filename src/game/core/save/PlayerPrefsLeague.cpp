// The save store's operations for the medal tournament and the league.

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/SaveEncodings.h"
#include "game/core/save/SaveKeys.h"

namespace game {

void PlayerPrefsController::WriteFirstTournsmentShown() {
    // The field is cleared along with the key, so code that checks it in this session stops asking
    // for the first tournament without a fresh read.
    needToShowFirstTournament = false;
    keys::NEED_TO_SHOW_FIRST_TOURNAMENT.Write(false);
}

void PlayerPrefsController::WriteNewTournamentNotification(bool notificationOn) {
    newTournamentNotification = notificationOn;
    keys::NEW_TOURNAMENT_NOTIFICATION.Write(notificationOn);
}

std::string PlayerPrefsController::GetFakeOpponentNameForLbrd(int place) {
    return keys::FAKE_OPPONENT_NAME_FOR_LBRD_KEY(place).Read();
}

int PlayerPrefsController::GetFakeOpponentPPointsForLbrd(int place) {
    return keys::FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY(place).Read();
}

void PlayerPrefsController::SetFakeOpponentDataForLbrd(int place, const std::optional<std::string>& name,
                                                       int ppAmount, bool write) {
    // Without a name the stored one stays as it is, so a caller can update an opponent's points
    // alone. An empty string is still a name and overwrites the old one.
    if (name) {
        keys::FAKE_OPPONENT_NAME_FOR_LBRD_KEY(place).Write(*name, write);
    }
    // The points are written in both cases. `write` goes to both keys, so passing false leaves
    // name and points unflushed together, which suits filling a whole table of places before one
    // flush.
    keys::FAKE_OPPONENT_PPOINTS_FOR_LBRD_KEY(place).Write(ppAmount, write);
}

int PlayerPrefsController::GetTournamentPrevPlaceForLbrd_player() {
    return keys::TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY.Read();
}

void PlayerPrefsController::SetTournamentPrevPlaceForLbrd_player(int place) {
    // Reading and replacing the previous place are separate calls here, unlike RenewPVPprevPlace,
    // so a caller that needs the old place has to read it first.
    keys::TOURNAMENT_PREVIOUS_PLACE_FOR_LBRD_PLAYER_KEY.Write(place);
}

TournamentState PlayerPrefsController::GetTournamentCurrState() {
    return keys::TOURNAMENT_STATE_KEY.Read();
}

void PlayerPrefsController::SetTournamentCurrState(TournamentState state) {
    // The state is saved as its number, so reordering the enumeration would change what existing
    // saves mean.
    keys::TOURNAMENT_STATE_KEY.Write(state);
}

int PlayerPrefsController::GetTournamentEarnedPP() {
    return keys::TOURNAMENT_EARNED_PP_KEY.Read();
}

void PlayerPrefsController::SetTournamentEarnedPP(int amount) {
    keys::TOURNAMENT_EARNED_PP_KEY.Write(amount);
}

int PlayerPrefsController::GetQuantFakeOpponentsReachedHiscore() {
    return keys::TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE.Read();
}

void PlayerPrefsController::SetQuantFakeOpponentsReachedHiscore(int quantity) {
    keys::TOURNAMENT_QUANT_FAKE_OPPONENTS_REACHED_HISCORE.Write(quantity);
}

int PlayerPrefsController::GetPVPpoints() {
    return keys::PVP_POINTS_KEY.Read();
}

void PlayerPrefsController::SetPVPpoints(int points, bool write) {
    // This replaces the total and adds nothing to it; a caller awarding points passes the new sum.
    keys::PVP_POINTS_KEY.Write(points, write);
}

int PlayerPrefsController::GetPVPplace() {
    return keys::PVP_REAL_PLAYER_PLACE_KEY.Read();
}

void PlayerPrefsController::SetPVPplace(int place, bool write) {
    keys::PVP_REAL_PLAYER_PLACE_KEY.Write(place, write);
}

// Swaps in the current place and hands back the one before it. With 8 stored, a call with 5
// returns 8 and stores 5, and a following call with 3 returns 5. It should therefore run once per
// comparison: a repeat with the same place returns that place and the change is lost.
int PlayerPrefsController::RenewPVPprevPlace(int currPlace, bool write) {
    // The read has to come before the write, or the method would return `currPlace` itself.
    const int previous = keys::PVP_REAL_PLAYER_PREV_PLACE_KEY.Read();
    keys::PVP_REAL_PLAYER_PREV_PLACE_KEY.Write(currPlace, write);
    return previous;
}

int PlayerPrefsController::GetPVPleagueID() {
    return keys::PVP_REAL_PLAYER_LEAGUE_ID.Read();
}

void PlayerPrefsController::SetPVPleagueID(int leagueID, bool write) {
    keys::PVP_REAL_PLAYER_LEAGUE_ID.Write(leagueID, write);
}

bool PlayerPrefsController::GetPVPnotificationActive() {
    return keys::PVP_NOTIFICATION_KEY.Read();
}

void PlayerPrefsController::SetPVPnotificationActive(bool active, bool write) {
    keys::PVP_NOTIFICATION_KEY.Write(active, write);
}

PvpCurrState PlayerPrefsController::GetPVPcurrState() {
    return keys::PVP_CURR_STATE_KEY.Read();
}

void PlayerPrefsController::SetPVPcurrState(PvpCurrState state, bool write) {
    keys::PVP_CURR_STATE_KEY.Write(state, write);
}

std::string PlayerPrefsController::GetPVPopponentName(int placeholderID) {
    return keys::PVP_NAME_OPPONENT_PLACEHOLDER_ID(placeholderID).Read();
}

void PlayerPrefsController::SetPVPopponentName(int placeholderID, const std::string& name, bool write) {
    // The name is stored as plain text and not as a record, so dots and blanks in it do no harm.
    keys::PVP_NAME_OPPONENT_PLACEHOLDER_ID(placeholderID).Write(name, write);
}

PlaceAndPoints PlayerPrefsController::GetPVPopponentPlaceAndPoints(int placeholderID) {
    // Place and points share one key: "12.340" reads as place 12 with 340 points. Text that is
    // missing a piece, has one too many or holds something other than integers gives a default
    // PlaceAndPoints.
    const auto record = DecodeRecord(keys::PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID(placeholderID).Read(), 2);
    // Taking the front as the place and the back as the points relies on DecodeRecord having
    // checked that there are exactly two pieces.
    return record ? PlaceAndPoints{record->front(), record->back()} : PlaceAndPoints();
}

void PlayerPrefsController::SetPVPopponentPlaceAndPoints(int placeholderID, int place, int points,
                                                         bool write) {
    // The place goes first because the getter reads the pieces by position. Keeping both in one
    // key means that they are replaced together.
    keys::PVP_PLACE_POINTS_OPPONENT_PLACEHOLDER_ID(placeholderID).Write(EncodeRecord({place, points}), write);
}

int PlayerPrefsController::GetPVPlastPlaceCurrMax() {
    return keys::PVP_LAST_PLACE_MAX_CURR_KEY.Read();
}

void PlayerPrefsController::SetPVPlastPlaceCurrMax(int maxPlace, bool write) {
    keys::PVP_LAST_PLACE_MAX_CURR_KEY.Write(maxPlace, write);
}

int PlayerPrefsController::GetPVPminPointsToWin_curr() {
    return keys::PVP_MIN_POINTS_To_WIN_CURR_KEY.Read();
}

void PlayerPrefsController::SetPVPminPointsToWin_curr(int minPoints, bool write) {
    keys::PVP_MIN_POINTS_To_WIN_CURR_KEY.Write(minPoints, write);
}

MilestoneRewardState PlayerPrefsController::GetPVPmilestoneRewardState(int milestoneID) {
    return keys::PVP_MILESTONE_REWARD_STATE_ID_KEY(milestoneID).Read();
}

void PlayerPrefsController::SetPVPmilestoneRewardState(int milestoneID, MilestoneRewardState state,
                                                       bool write) {
    // Each milestone has its own key, so changing one state leaves the others alone.
    keys::PVP_MILESTONE_REWARD_STATE_ID_KEY(milestoneID).Write(state, write);
}

} // namespace game
