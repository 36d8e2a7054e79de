/*
 * Turns the ids in a mission record into its enemy and background, fixes its level and rewards,
 * and measures its hardness for the colours. The record is saved and loaded under the mission's
 * id. The enemy, planet and player controllers are reached through their inst, so they must exist
 * before the calls that need them.
 */
#include "game/worldmap/missions/MissionDescription.h"

#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/worldmap/missions/MissionRules.h"
#include "game/worldmap/planets/PlanetsSceneController.h"

namespace game {

Enemy& MissionDescription::enemy() const {
    return EnemyController::inst->GetEnemyByID(enemyID);
}

Background& MissionDescription::background() const {
    return PlanetsSceneController::inst->GetPlanetByType(id.planet).GetBackgroundByID(backgroundID);
}

bool MissionDescription::IsBoss() const {
    return enemy().enemyType() == EnemyType::BOSS;
}

bool MissionDescription::CanBeWeakened() const {
    return !isCoreBoosted && mission_rules::CanBeWeakened(*this);
}

HardnessScale::Colors MissionDescription::HardnessColors() const {
    return PlanetsSceneController::inst->hardnessScale().ColorsAt(currentRelativeHardness);
}

void MissionDescription::SetMissionHardTypeAndLevel(MissionHardType kind, int level) {
    const int playerLevel = PlayerPrefsController::level;
    missionHardType = kind;
    // A level of 0 has one drawn for the kind and the player's level; a level of 5 is kept.
    missionLevel = level < 1 ? mission_rules::DrawLevel(kind, playerLevel) : level;
    const mission_rules::Reward reward =
        IsBoss() ? mission_rules::BOSS_REWARD : mission_rules::RewardFor(missionLevel, playerLevel);
    coinsReward = reward.coins;
    planetPointsReward = reward.planetPoints;
}

void MissionDescription::CalculateRelativeHardness() {
    PlayerController& player = *PlayerController::inst;
    player.CalculateHealthArmorParams();
    // The copy keeps missionLevel as it is. Health is worked out before damage, so a level lowered
    // by the first call is what the second one gets.
    int level = missionLevel; // The estimates may lower it.
    currentRelativeHardness = PlanetsSceneController::inst->hardnessScale().Estimate({
        .playerStrike = player.GetOneStrikeDamage(),
        .playerHealth = player.healthMax(),
        .playerArmour = player.armorDefense(),
        .playerShield = player.getShieldDefense(),
        .enemyHealth = enemy().GetHealthTotalForLevel(level, missionHardType, isWeaken),
        .enemyDamage = enemy().GetAverageDamageForLevel(level, missionHardType, isWeaken),
    });
}

bool MissionDescription::Load() {
    const std::optional<MissionRecord> saved = PlayerPrefsController::GetDataForPlanetMission(id);
    if (saved) {
        // Assigns the record part alone; id, isCoreBoosted and the hardness keep their values.
        MissionRecord::operator=(*saved);
    }
    return saved.has_value();
}

void MissionDescription::Save(bool write) const {
    PlayerPrefsController::SetDataForPlanetMission(id, *this, write);
}

} // namespace game
