#pragma once

#include <functional>

// How an enemy's health and damage grow with its level, and how the player's gear caps them.

namespace game {

struct PlayerStrength {
    // The player as equipped right now.
    static PlayerStrength Current();

    int level = 1;
    float oneStrikeDamage = 0;
    float healthMax = 0;
    float armorDefense = 0;

    // Below level 6 an enemy is as strong as its level says, whatever the player wears.
    bool CapsEnemies() const { return level >= 6; }
};

// A saw-tooth: every fifth level takes two steps back.
int GrowthSteps(int level);
float HealthMultiplierForLevel(int level);
float DamageMultiplierForLevel(int level);

// Far enough above the player to come with the gong and the angry circle, and to act faster.
bool IsBossLevel(int enemyLevel, int playerLevel);

// `multiplier`, unless a typical hit, which is `hitShare` of it, would take more than `maxShare` of the
// player's health and armour.
float CapDamageMultiplier(float multiplier, float hitShare, float maxShare, const PlayerStrength& player);

// The estimates behind a mission's colour. Where a cap applies, they lower `level` to the one that the
// capped enemy amounts to. `drawCap` is asked anew at each use.
float EstimateHealth(int& level, bool isWeaken, float healthTotal, const PlayerStrength& player,
                     const std::function<float()>& drawCap);
float EstimateDamage(int& level, bool isWeaken, float hitShare, const PlayerStrength& player,
                     const std::function<float()>& drawCap);

} // namespace game
