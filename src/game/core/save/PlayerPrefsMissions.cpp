// The save store's operations for enemies, planets, missions and battle records.

#include "game/core/save/PlayerPrefsController.h"
#include "game/core/save/SaveEncodings.h"
#include "game/core/save/SaveKeys.h"

namespace game {
namespace {

using Record = std::optional<std::vector<int>>;

// Clears the key even when what it holds is malformed.
Record TakeRecord(const SaveKey<std::string>& key, size_t count) {
    // The text is copied out first, because the key is overwritten before the decoding below.
    const std::string text = key.Read();
    // With nothing stored there is nothing to clear, and the write with its flush is skipped.
    if (!text.empty()) {
        key.Write("");
    }
    return DecodeRecord(text, count);
}

// Reads a counter and starts it again from zero: with 7 stored, it returns 7 and leaves 0. The
// reset happens whatever `write` says; that flag only decides whether the store is flushed at
// once.
int TakeCount(const SaveKey<int>& key, bool write) {
    const int count = key.Read();
    key.Write(0, write);
    return count;
}

// From a record that begins with a planet and a marker.
std::optional<MissionID> MissionOf(const Record& record) {
    // An absent record and a planet number that EnumFromInt doesn't accept both end as no mission.
    // The record needs at least two pieces, which the callers ensure by decoding with a count of 3
    // or 2.
    const auto planet = record ? EnumFromInt<PlanetType>(record->at(0)) : std::nullopt;
    return planet ? std::optional(MissionID{*planet, record->at(1)}) : std::nullopt;
}

} // namespace

void PlayerPrefsController::SetEnemy(int enemyID, bool altered) {
    // The fields mirror the two keys, so the current enemy can be read without the store; both
    // pairs must change together.
    currentEnemyID = enemyID;
    currentEnemyType = altered;
    keys::ENEMY_ID_KEY.Write(enemyID);
    keys::ENEMY_TYPE_KEY.Write(altered ? 1 : 0);
}

int PlayerPrefsController::GetEnemyLevel(int enemyID) {
    return keys::ENEMY_LEVEL_KEY(enemyID).Read();
}

void PlayerPrefsController::SetEnemyLevel(int enemyID, int enemyLevel) {
    keys::ENEMY_LEVEL_KEY(enemyID).Write(enemyLevel);
}

void PlayerPrefsController::EnemyTimesUsed_sync(int enemyID, int& timesUsed, bool readOrSave, bool write) {
    if (readOrSave) {
        // The caller's own value serves as the fallback, so when nothing is stored `timesUsed`
        // keeps what it held. In this branch `write` has no effect.
        timesUsed = keys::ENEMY_TIMES_USED_ID(enemyID).Read(timesUsed);
    } else {
        keys::ENEMY_TIMES_USED_ID(enemyID).Write(timesUsed, write);
    }
}

void PlayerPrefsController::OnNewPlanetMissionsPackCreated() {
    // The count comes from the field and not from the key, so the field must already hold the
    // saved value. At the largest int it stays there instead of overflowing.
    planetMissionsPacksCount = SaturatingAdd(planetMissionsPacksCount, 1);
    keys::PLANET_MISSIONS_PACKS_COUNT.Write(planetMissionsPacksCount);
}

void PlayerPrefsController::SetCurrLocationID(int locID) {
    currLocationID = locID;
    keys::CURR_LOC_ID_KEY.Write(locID);
}

void PlayerPrefsController::SetNextLocationSteps(int steps) {
    nextLocationSteps = steps;
    keys::NEXT_LOC_STEPS_KEY.Write(steps);
}

bool PlayerPrefsController::GetPlanetUnlockedByType(PlanetType planet) {
    return keys::PLANET_UNLOCKED_BY_TYPE(planet).Read();
}

void PlayerPrefsController::SetPlanetUnlockedByType(PlanetType planet) {
    keys::PLANET_UNLOCKED_BY_TYPE(planet).Write(true);
}

bool PlayerPrefsController::CheckPlanetUnlockRewardReceived(PlanetType planet) {
    return keys::PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE(planet).Read();
}

void PlayerPrefsController::SetPlanetUnlockRewardReceived(PlanetType planet) {
    keys::PLANET_UNLOCK_REWARD_RECEIVED_BY_TYPE(planet).Write(true);
}

float PlayerPrefsController::GetPlanetRotationByType(PlanetType planet) {
    // A stored rotation that is infinite or not a number is dropped by the key's Read in favour of
    // its default, so it doesn't reach the caller.
    return keys::PLANET_ROTATION_BY_TYPE(planet).Read();
}

void PlayerPrefsController::SetPlanetRotationByType(PlanetType planet, float rotation) {
    keys::PLANET_ROTATION_BY_TYPE(planet).Write(rotation);
}

PlanetType PlayerPrefsController::GetPlanetTypeSelected() {
    return keys::PLANET_TYPE_SELECTED.Read();
}

void PlayerPrefsController::SetPlanetTypeSelected(PlanetType planet) {
    keys::PLANET_TYPE_SELECTED.Write(planet);
}

BackgroundID PlayerPrefsController::GetPlanetBGselected() {
    // The background is identified by planet and number together, and the two halves live in
    // separate keys.
    return {keys::PLANET_BG_SELECTED_PLANET_TYPE.Read(), keys::PLANET_BG_SELECTED_BG_ID.Read()};
}

void PlayerPrefsController::SetPlanetBGselected(BackgroundID background) {
    keys::PLANET_BG_SELECTED_PLANET_TYPE.Write(background.planet);
    keys::PLANET_BG_SELECTED_BG_ID.Write(background.id);
}

MissionPointerState PlayerPrefsController::GetMissionPointerState(MissionID mission) {
    return keys::PLANET_MPOINTER_STATE(mission).Read();
}

void PlayerPrefsController::SetMissionPointerState(MissionID mission, MissionPointerState state, bool write) {
    keys::PLANET_MPOINTER_STATE(mission).Write(state, write);
}

// Puts a mission together from three keys: a seven-piece record plus the weaken flag and the
// attempts. For example, "0.12.3.1.4.250.30" gives hardness 0, level 12, enemy 3 in altered form,
// background 4, 250 coins and 30 planet points, provided that 0 is a known hardness.
std::optional<MissionRecord> PlayerPrefsController::GetDataForPlanetMission(MissionID mission) {
    const auto record = DecodeRecord(keys::PLANET_MISSION_DATA(mission).Read(), 7);
    // An unknown hardness number rejects the whole mission, even if the other six pieces are
    // sound, so callers never get a record with a made-up hardness.
    const auto hardness = record ? EnumFromInt<MissionHardType>(record->front()) : std::nullopt;
    if (!hardness) {
        return std::nullopt;
    }
    const std::vector<int>& pieces = *record;
    // The positions must match the order in which SetDataForPlanetMission encodes them. The
    // indexes are in range because DecodeRecord has insisted on seven pieces.
    return MissionRecord{.missionHardType = *hardness,
                         .missionLevel = pieces[1],
                         .enemyID = pieces[2],
                         .enemyAltered = pieces[3] > 0,
                         .backgroundID = pieces[4],
                         .coinsReward = pieces[5],
                         .planetPointsReward = pieces[6],
                         .isWeaken = keys::PLANET_MISSION_WEAKEN(mission).Read(),
                         .attempts = keys::PLANET_MISSION_ATTEMPTS(mission).Read()};
}

void PlayerPrefsController::SetDataForPlanetMission(MissionID mission, const MissionRecord& record,
                                                    bool write) {
    // Adding, removing or moving a piece here also means changing the count and the indexes in
    // GetDataForPlanetMission, and records already saved in the old layout would be rejected or
    // misread.
    const std::string text = EncodeRecord({static_cast<int>(record.missionHardType), record.missionLevel,
                                           record.enemyID, record.enemyAltered ? 1 : 0, record.backgroundID,
                                           record.coinsReward, record.planetPointsReward});
    keys::PLANET_MISSION_DATA(mission).Write(text, write);
    keys::PLANET_MISSION_WEAKEN(mission).Write(record.isWeaken, write);
    // The attempts have a key of their own, which lets AddPlanetMissionAttempts update them
    // without encoding the whole mission again.
    keys::PLANET_MISSION_ATTEMPTS(mission).Write(record.attempts, write);
}

void PlayerPrefsController::AddPlanetMissionAttempts(MissionID mission, int& attempts) {
    // The caller's count is the source and is changed in place; the stored one isn't consulted. A
    // caller holding 4 ends with 5, and 5 is stored, so a stale count would overwrite a newer one.
    attempts = SaturatingAdd(attempts, 1);
    keys::PLANET_MISSION_ATTEMPTS(mission).Write(attempts);
}

void PlayerPrefsController::SetLastCompleteMission(MissionID mission, int planetPointsReward, bool write) {
    // The planet and the pointer ID come first because MissionOf reads them from there; the reward
    // is last, where the reader takes it with back().
    keys::PLANET_LAST_COMPLETE_MISSION_PP_REWARD.Write(
        EncodeRecord({static_cast<int>(mission.planet), mission.pointerID, planetPointsReward}), write);
}

std::optional<CompletedMission> PlayerPrefsController::GetLastCompleteMissionAndPPrewardData() {
    // Taking the record also overwrites it in the store, so the caller must keep the result if it
    // is needed again.
    const auto record = TakeRecord(keys::PLANET_LAST_COMPLETE_MISSION_PP_REWARD, 3);
    const std::optional<MissionID> mission = MissionOf(record);
    // The reward is read from the record only if a mission was found, which implies that the
    // record exists and has its three pieces.
    return mission ? std::optional(CompletedMission{*mission, record->back()}) : std::nullopt;
}

MissionID PlayerPrefsController::GetCoreBoostedMissionData() {
    // Unlike the last complete mission, this one stays in the store after reading. Text that
    // doesn't decode gives a default MissionID, so the caller can't tell that case from a stored
    // mission with the same values.
    return MissionOf(DecodeRecord(keys::PLANET_MISSION_CORE_BOOSTED.Read(), 2)).value_or(MissionID());
}

void PlayerPrefsController::SetCoreBoostedMissionData(std::optional<MissionID> mission, bool write) {
    keys::PLANET_MISSION_CORE_BOOSTED.Write(
        mission ? EncodeRecord({static_cast<int>(mission->planet), mission->pointerID}) : "", write);
}

int PlayerPrefsController::GetCoreBoostedMissionCooldownUntilLvl() {
    return keys::CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL.Read();
}

void PlayerPrefsController::SetCoreBoostedMissionCooldownUntilLvl(int lvl, bool write) {
    keys::CORE_BOOSTED_MISSION_COOLDOWN_UNTIL_LVL.Write(lvl, write);
}

CoreBoostedState PlayerPrefsController::GetCoreBoostedLvlCurrState() {
    return keys::CORE_BOOSTED_MISSION_STATE.Read();
}

void PlayerPrefsController::SetCoreBoostedLvlCurrState(CoreBoostedState state, bool write) {
    keys::CORE_BOOSTED_MISSION_STATE.Write(state, write);
}

int PlayerPrefsController::GetWeakenTimesUsedCurr() {
    return keys::WEAKEN_TIMES_USED_CURR.Read();
}

void PlayerPrefsController::SetWeakenTimesUsedCurr(int times, bool write) {
    keys::WEAKEN_TIMES_USED_CURR.Write(times, write);
}

int PlayerPrefsController::GetPatrolEarningIDquantity(std::string_view earningID) {
    // The ID becomes part of the key's name, so changing an ID's spelling would leave its saved
    // quantity behind under the old name.
    return keys::PATROL_EARNING_ID_QUANTITY(earningID).Read();
}

void PlayerPrefsController::SetPatrolEarningIDquantity(std::string_view earningID, int quantity) {
    keys::PATROL_EARNING_ID_QUANTITY(earningID).Write(quantity);
}

Vec3 PlayerPrefsController::ReadVector3_byID(std::string_view id) {
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        // Each component has its own key, ending in its letter: axis 1 picks 'y', so the name ends
        // in "_y". A missing component falls back by itself while the other two are still read.
        vector[axis] = keys::VECTOR_3_ID_COMPONET(id, "xyz"[axis]).Read();
    }
    return vector;
}

void PlayerPrefsController::WriteVector3_byID(std::string_view id, Vec3 vector, bool write) {
    for (int axis = 0; axis < 3; ++axis) {
        // With `write` true the store is flushed once per component, three times in all.
        keys::VECTOR_3_ID_COMPONET(id, "xyz"[axis]).Write(vector[axis], write);
    }
}

void PlayerPrefsController::AddTrackedUpgradesQuantity(int add, bool write) {
    // The sum builds up in the store until GetTrackedUpgradesQuantity collects it, and it stops at
    // the ends of int instead of wrapping round.
    keys::TRACK_UPGRADES_DONE.Write(SaturatingAdd(keys::TRACK_UPGRADES_DONE.Read(), add), write);
}

int PlayerPrefsController::GetTrackedUpgradesQuantity(bool write) {
    // Despite its name this getter changes the store: it hands over the count and resets it, so a
    // second reader would miss what the first one took.
    return TakeCount(keys::TRACK_UPGRADES_DONE, write);
}

void PlayerPrefsController::AddTrackedLootBoxesOpened(int add, bool write) {
    keys::TRACK_LOOT_BOXES_OPENED.Write(SaturatingAdd(keys::TRACK_LOOT_BOXES_OPENED.Read(), add), write);
}

int PlayerPrefsController::GetTrackedLootBoxesOpened(bool write) {
    return TakeCount(keys::TRACK_LOOT_BOXES_OPENED, write);
}

void PlayerPrefsController::TrackLastBattleResult_set(bool win, const BattleStrengths& strengths) {
    // Strengths are kept as whole hundredths, since a record holds integers only: 1.25 becomes
    // 125.
    const auto shown = [](float value) { return RoundToInt(value * 100); };
    // The result is six pieces: the level at the time of the call, 1 for a win or 0 for a loss,
    // then health and damage, with the player before the enemy in each pair. The reader's count of
    // 6 has to follow any change here.
    keys::TRACK_LAST_BATTLE_RESULT.Write(
        EncodeRecord({level, win ? 1 : 0, shown(strengths.playerHealth), shown(strengths.enemyHealth),
                      shown(strengths.playerDamage), shown(strengths.enemyDamage)}));
}

std::vector<int> PlayerPrefsController::TrackLastBattleResult_get() {
    // The caller gets six numbers in every case, so it can index them without checking the size.
    // Six times -1 stands for no usable result, and the second number tells it apart, as a real
    // one is 0 or 1. The stored result is used up by this call.
    return TakeRecord(keys::TRACK_LAST_BATTLE_RESULT, 6).value_or(std::vector(6, -1));
}

} // namespace game
