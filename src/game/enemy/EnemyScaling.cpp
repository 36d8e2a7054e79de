/*
 * Turns an enemy's level into health and damage multipliers and holds them to limits taken from
 * the player's strike, health and armour. GrowthSteps feeds both multipliers; the two estimates
 * start from these and, past a limit, write a new level back through their reference argument.
 * PlayerStrength::Current reads FightTarget::inst, so the player must exist before it is called.
 */
#include "game/enemy/EnemyScaling.h"

#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/FightTarget.h"
#include "game/enemy/MissionRanges.h"

namespace game {
namespace {

constexpr int LEVEL_STEP_DOWN_INTERVAL = 5;
constexpr float BASIC_ENEMY_MULTIPLIER = 0.8f;

int ScaleLevel(int level, float factor) {
    return RoundToInt(factor * static_cast<float>(level));
}

// Halves the level but keeps it at 1 or more: 12 gives 6, and 0 gives 1.
int WeakenLevel(int level) {
    return std::max(ScaleLevel(level, 0.5f), 1);
}

bool HitsTooHard(float multiplier, float hitShare, float maxShare, const PlayerStrength& player) {
    return multiplier * hitShare - player.armorDefense > (player.healthMax + player.armorDefense) * maxShare;
}

// With health 1, no armour, a maxShare of 0.3 and a hitShare of 0.25 this gives 1.2. hitShare must
// not be 0.
float HighestMultiplier(float hitShare, float maxShare, const PlayerStrength& player) {
    return (player.healthMax + player.armorDefense) * maxShare / hitShare;
}

} // namespace

PlayerStrength PlayerStrength::Current() {
    const FightTarget& player = *FightTarget::inst;
    return {.level = PlayerPrefsController::level,
            .oneStrikeDamage = player.GetOneStrikeDamage(),
            .healthMax = player.healthMax(),
            .armorDefense = player.armorDefense()};
}

// Levels 1 to 5 give 0 to 4, level 6 drops back to 3, and level 11 gives 10 - 4 = 6.
int GrowthSteps(int level) {
    const int64_t passed = int64_t{level} - 1;
    return static_cast<int>(passed - 2 * (passed / LEVEL_STEP_DOWN_INTERVAL));
}

float HealthMultiplierForLevel(int level) {
    return MyFirebaseRemoteConfig::enemyLifeIncrease_every_level * static_cast<float>(GrowthSteps(level)) +
           BASIC_ENEMY_MULTIPLIER;
}

float DamageMultiplierForLevel(int level) {
    return MyFirebaseRemoteConfig::damage_grow_every_level * static_cast<float>(GrowthSteps(level)) +
           BASIC_ENEMY_MULTIPLIER;
}

bool IsBossLevel(int enemyLevel, int playerLevel) {
    // At player level 10 the hard range starts at 6, so 16 is the first boss level. The sum is
    // done in 64 bits, so a high player level cannot overflow it.
    return enemyLevel >= int64_t{playerLevel} + MissionRanges::ForLevel(playerLevel).hard.min;
}

float CapDamageMultiplier(float multiplier, float hitShare, float maxShare, const PlayerStrength& player) {
    const bool isCapped = player.CapsEnemies() && HitsTooHard(multiplier, hitShare, maxShare, player);
    return isCapped ? HighestMultiplier(hitShare, maxShare, player) : multiplier;
}

// At level 16 with a multiplier of 2, healthTotal 1, a strike of 0.5 and a cap of 3, the health of
// 2 is over 1.5, so it is capped to 1.5 and the level becomes 12. Weakened, the level is halved to
// 6 and estimated anew with isWeaken false, so the recursion goes one deep. Below player level 6
// drawCap is not called.
float EstimateHealth(int& level, bool isWeaken, float healthTotal, const PlayerStrength& player,
                     const std::function<float()>& drawCap) {
    const float multiplier = HealthMultiplierForLevel(level);
    if (!player.CapsEnemies() || multiplier * healthTotal <= player.oneStrikeDamage * drawCap()) {
        return multiplier * healthTotal;
    }
    const float capped = player.oneStrikeDamage * drawCap() / healthTotal;
    level = ScaleLevel(level, capped / multiplier);
    if (!isWeaken) {
        return capped * healthTotal;
    }
    level = WeakenLevel(level);
    return EstimateHealth(level, false, healthTotal, player, drawCap);
}

float EstimateDamage(int& level, bool isWeaken, float hitShare, const PlayerStrength& player,
                     const std::function<float()>& drawCap) {
    const float multiplier = DamageMultiplierForLevel(level);
    if (!player.CapsEnemies() || !HitsTooHard(multiplier, hitShare, drawCap(), player)) {
        // Half of the multiplier, whereas EstimateHealth returns the health itself.
        return multiplier / 2;
    }
    const float capped = HighestMultiplier(hitShare, drawCap(), player);
    level = ScaleLevel(level, capped / multiplier);
    if (!isWeaken) {
        return capped / 2;
    }
    level = WeakenLevel(level);
    return EstimateDamage(level, false, hitShare, player, drawCap);
}

} // namespace game
