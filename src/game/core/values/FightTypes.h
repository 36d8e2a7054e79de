#pragma once

#include "game/core/save/SavedTypes.h"

namespace game {

// The words that the enemies, the player and the fight's bars share for blows and what they do.

// PLAYER is the league's robot, which is built like the player's.
enum class EnemyType { DEFAULT, PLAYER, BOSS, HERD };

// The kind of a hit on the player, which decides what a dodge, a block and a shield do about it.
enum class DamageType { SIMPLE, HARD, PROJECTILE, ENEMY_PLAYER, DONT_ANIMATE, UNAVOIDABLE_PROJECTILE };

// The label beside the damage number of a hit on an enemy.
enum class HitKind { PLAIN, CRITICAL, STUNNED };

// What a hit did to a body part, in rising order. The odd ones come from small parts, such as teeth.
enum class HitMode { MISSED, CHIPPED, DAMAGED, SNAPPED, DESTROYED };

constexpr bool IsBroken(HitMode mode) {
    return mode > HitMode::DAMAGED;
}

// What a small part, such as a tooth or an eye, reports in place of a plate's dent or break.
constexpr HitMode AsSmallPart(HitMode mode) {
    if (mode == HitMode::MISSED) {
        return mode;
    }
    return IsBroken(mode) ? HitMode::SNAPPED : HitMode::CHIPPED;
}

// What the league's robot wears, as outfit ids of the customization catalogue.
struct OpponentLook {
    int colorID = 0;
    int faceID = 0;
    int attachID = 0;
};

// What an enemy is prepared with for one fight.
struct FightSetup {
    bool altered = false;
    int level = 1;
    MissionHardType missionHardType = MissionHardType::EASY;
    bool isWeaken = false;
    bool isCoreBoosted = false;
};

} // namespace game
