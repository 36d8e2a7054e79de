#pragma once

#include <functional>
#include <span>

#include "engine/math/Curve.h"
#include "game/enemy/opponent/PlayerEnemyWeaponType.h"

// The rolls that make a league opponent, as plain functions. The robot draws the random numbers and
// hands them in, in the order in which it draws them.

namespace game {

// Shapes that turn a uniform roll into a share, for the first levels and for weak and strong opponents.
struct RollCurves {
    engine::Curve starter;
    engine::Curve noob;
    engine::Curve pro;

    // From `starter` up to `starterLast`, then blended by `hardness`.
    float Share(int level, int starterLast, float hardness, float roll) const;
};

// Skill from a roll: from level 26 on, blended from easy through middle to hard by the hardness.
struct SkillCurves {
    engine::Curve starter;
    engine::Curve easy;
    engine::Curve middle;
    engine::Curve hard;

    float Skill(int level, float hardness, float roll) const;
};

// Up to level 250 the league's own hardness; from 300 on that of the curve; a blend between.
float EffectiveHardness(float given, float highLevelValue, int level);

// The chance that a part of the look is a bought outfit rather than the default, which climbs over
// levels 10 to 25.
float CustomOutfitChance(const engine::Curve& curve, int level);

// A share in 0..1 as 0, 1 or 2 pieces.
int CountOfTwo(float share);
// A share in 0..1 as a position in a list of `count`.
int OutfitPosition(float share, int count);

// The first weapon from `start` on, wrapping, that is not `notAs` (-1 for none) and, unless it is the
// first of the fight, not the big sword. -1 when there is none.
int PickWeapon(std::span<const PlayerEnemyWeaponType> kinds, int start, int notAs);

// What both hands deal together in one blow, in the player's health: from the player's own blow, but
// between 23 % and half of the player's health and armour. A bare fist deals half of that.
float TargetDamage(float oneStrike, float damageCoef, float healthAndArmour, bool bareFist);

// The most strikes of the player that the robot's health may be worth.
float GetPlayerOneStrikeMultiplierMaxForHardness(float hardness);

// The range of the health roll, which armour shifts.
struct HealthRoll {
    HealthRoll(float hardness, int armour);

    float lo;
    float hi;
};

// The robot's health. `roll` is the clamped draw from HealthRoll; `draw(a, b)` is asked only for a robot
// that would fall to fewer than 1.3 strikes. `easyLevelDiffMin` is negative.
float OpponentHealth(int level, int easyLevelDiffMin, float roll, const HealthRoll& range, int armour,
                     float oneStrike, const std::function<float(float, float)>& draw);

// How likely the robot is to defend against a wind-up of `windUp` seconds: never before 0.1 s, surely
// from `sureAfter` on.
float DefendChance(float windUp, float sureAfter);

} // namespace game
