/*
 * Turns levels, hardness and ready-made rolls into an opponent's skill, look, weapon, damage,
 * health and chance to defend. The functions keep no state; apart from the remote growth setting,
 * results depend on the arguments. HealthRoll and OpponentHealth belong together: the roll must be
 * drawn from the same range that is passed along with it, because its position in that range sets
 * the cap on health.
 */
#include "game/enemy/opponent/PlayerEnemyRules.h"

#include "engine/math/Math.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/tween/Tween.h"

namespace game {
namespace {

constexpr int SKILL_STARTER_LAST = 25;
constexpr float HIGH_LEVEL_FROM = 250;
constexpr float HIGH_LEVEL_TO = 300;
constexpr float CUSTOM_OUTFIT_FROM = 10;
constexpr float CUSTOM_OUTFIT_TO = 25;
constexpr float DAMAGE_SHARE_MIN = 0.23f;
constexpr float DAMAGE_SHARE_MAX = 0.5f;
constexpr float ONE_STRIKE_MIN = 0.25f;
constexpr float FEWEST_STRIKES = 1.3f;
constexpr float WEAK_STRIKES_MAX = 1.5f;
constexpr int LEVEL_STEP_DOWN_INTERVAL = 5;
constexpr float OPPONENT_GROWTH = 0.8f;
constexpr float NOTICE_TIME = 0.1f;

// The base's saw-tooth, on a level that may lie past the largest int.
float GrowthOf(int64_t level) {
    const int64_t passed = level - 1;
    // Every fifth level passed takes two steps back: level 5 has 4 steps, level 6 has 5 - 2 = 3,
    // level 11 has 10 - 4 = 6.
    const int64_t steps = passed - 2 * (passed / LEVEL_STEP_DOWN_INTERVAL);
    return 1 + OPPONENT_GROWTH * MyFirebaseRemoteConfig::enemyLifeIncrease_every_level *
                   static_cast<float>(steps);
}

float HealthFloor(int armour) {
    return armour >= 2 ? 1.2f : armour == 1 ? 1.1f : 1;
}

} // namespace

float RollCurves::Share(int level, int starterLast, float hardness, float roll) const {
    if (level <= starterLast) {
        return starter.Evaluate(roll);
    }
    return Lerp(noob.Evaluate(roll), pro.Evaluate(roll), Clamp01(hardness));
}

float SkillCurves::Skill(int level, float hardness, float roll) const {
    float skill = 0;
    if (level <= SKILL_STARTER_LAST) {
        skill = starter.Evaluate(roll);
    } else if (hardness <= 0.5f) {
        skill = Lerp(easy.Evaluate(roll), middle.Evaluate(roll), Clamp01(2 * hardness));
    } else {
        skill = Lerp(middle.Evaluate(roll), hard.Evaluate(roll), Clamp01(2 * (hardness - 0.5f)));
    }
    return Clamp01(skill);
}

float EffectiveHardness(float given, float highLevelValue, int level) {
    const float blend =
        Tween::GetValuePercent(HIGH_LEVEL_FROM, HIGH_LEVEL_TO, static_cast<float>(level), true);
    return given + blend * (highLevelValue - given);
}

float CustomOutfitChance(const Curve& curve, int level) {
    return curve.Evaluate(
        Tween::GetValuePercent(CUSTOM_OUTFIT_FROM, CUSTOM_OUTFIT_TO, static_cast<float>(level), true));
}

// One piece covers the middle half of the range: 0.2 gives 0, 0.5 gives 1 and 0.8 gives 2.
int CountOfTwo(float share) {
    return RoundToInt(2 * share);
}

// For 5 entries a share of 0.6 gives 2.4, so position 2. `count` must be at least 1.
int OutfitPosition(float share, int count) {
    return RoundToInt(share * static_cast<float>(count - 1));
}

int PickWeapon(std::span<const PlayerEnemyWeaponType> kinds, int start, int notAs) {
    const int count = static_cast<int>(kinds.size());
    for (int step = 0; step < count; ++step) {
        // `start` must not be negative, since % would keep its sign. For {SWORD, BIG_SWORD,
        // FIRE_SINGLE}, start 1 and `notAs` 0, the big sword is passed over and 2 returned.
        const int at = (start + step) % count;
        const bool isFirst = notAs < 0;
        if (at != notAs && (isFirst || kinds[at] != PlayerEnemyWeaponType::BIG_SWORD)) {
            return at;
        }
    }
    return -1;
}

float TargetDamage(float oneStrike, float damageCoef, float healthAndArmour, bool bareFist) {
    const float damage = std::clamp(std::max(oneStrike, ONE_STRIKE_MIN) * damageCoef,
                                    DAMAGE_SHARE_MIN * healthAndArmour, DAMAGE_SHARE_MAX * healthAndArmour);
    // Halved after the clamp, so a bare fist may fall below the lower bound: with 2 health and
    // armour, a weak blow gives 0.46, and a fist 0.23.
    return bareFist ? damage / 2 : damage;
}

float GetPlayerOneStrikeMultiplierMaxForHardness(float hardness) {
    return hardness < 0 ? 3 : 3 + 2 * std::min(hardness, 1.0f);
}

HealthRoll::HealthRoll(float hardness, int armour)
    : lo(0.25f + 0.15f * hardness), hi(0.7f + 0.1f * hardness) {
    // At hardness 0.5 the range is 0.325 to 0.75; armour 2 raises the low end to 0.39, any other
    // value lowers the high end to 0.6.
    if (armour == 2) {
        lo *= 1.2f;
    } else {
        hi *= 0.8f;
    }
}

float OpponentHealth(int level, int easyLevelDiffMin, float roll, const HealthRoll& range, int armour,
                     float oneStrike, const std::function<float(float, float)>& draw) {
    // A lucky roll gives a robot from below the player's level, an unlucky one from above.
    const int64_t offset = RoundToInt(static_cast<float>(easyLevelDiffMin) * (1 - 2 * roll));
    float health = GrowthOf(int64_t{level} + offset);
    Log::Info("ONE STRIKE {} HEALTH {}", oneStrike, health);
    if (health < FEWEST_STRIKES * oneStrike) {
        health = oneStrike * draw(FEWEST_STRIKES, WEAK_STRIKES_MAX);
    } else {
        const float share = (roll - range.lo) / (range.hi - range.lo);
        // A roll in the middle of the range caps health at 4 strikes.
        health = std::min(health, oneStrike * GetPlayerOneStrikeMultiplierMaxForHardness(share));
    }
    Log::Info(" HEALTH {}", health);
    // Applied last, so the armour's floor wins over the cap.
    return std::max(health, HealthFloor(armour));
}

float DefendChance(float windUp, float sureAfter) {
    if (windUp < NOTICE_TIME) {
        return 0;
    }
    // With `sureAfter` at 0.6, a wind-up of 0.35 s gives 0.25 / 0.5 = 0.5. `sureAfter` must exceed
    // 0.1.
    return (std::min(windUp, sureAfter) - NOTICE_TIME) / (sureAfter - NOTICE_TIME);
}

} // namespace game
