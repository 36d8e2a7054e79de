#pragma once

// The enumerations and records that the save store holds. Their numbers are in players' saves, as values
// and inside keys, so they never change.

namespace game {

enum class EquipType { WEAPON_MEELE, WEAPON_GUN, SHIELD, ARMOUR_TOP, ARMOUR_BOTTOM };
enum class EquipSlotType { HAND_R, HAND_L, SHIELD, ARMOUR_TOP, ARMOUR_BOTTOM };
enum class LootBoxType { SIMPLE, ADVANCED, ULTRA };
enum class CustomizationType { ATTACH, FACE, COLOR };

enum class PlanetType { EARTH, MOON, ALIEN_1, ALIEN_2, ALIEN_3 };
enum class MissionHardType { EASY, MEDIUM, HARD };
enum class MissionPointerState { WITHOUT_MISSION, HAS_MISSION, MISSION_COMPLETE };
enum class CoreBoostedState { COOLDOWN, PREPARED, STARTED };

enum class TournamentState { COOLDOWN, ACTIVE, CLAIM };
enum class PvpCurrState { OFF, ACTIVE, CLAIM };
enum class MilestoneRewardState { REWARD_AWAITING, REWARD_GRANTED, REWARD_COLLECTED };

// One owned item: its model, and which copy of that model it is.
struct ItemID {
    int baseID = -1;
    int subID = -1;

    bool operator==(const ItemID&) const = default;
};

// A location: its planet, and its index among that planet's.
struct BackgroundID {
    PlanetType planet = PlanetType::EARTH;
    int id = 0;

    bool operator==(const BackgroundID&) const = default;
};

// A mission's place: its planet, and the marker on it.
struct MissionID {
    PlanetType planet = PlanetType::EARTH;
    int pointerID = -1;

    bool operator==(const MissionID&) const = default;
};

// A mission as it is saved, with its enemy and its background by id.
struct MissionRecord {
    MissionHardType missionHardType = MissionHardType::EASY;
    int missionLevel = 0;
    int enemyID = 0;
    bool enemyAltered = false;
    int backgroundID = 0;
    int coinsReward = 0;
    int planetPointsReward = 0;
    bool isWeaken = false;
    int attempts = 0;

    bool operator==(const MissionRecord&) const = default;
};

struct CompletedMission {
    MissionID mission;
    int planetPointsReward = 0;
};

// A league row. The player's own is saved as (-1, -1), which is also what an absent one reads as.
struct PlaceAndPoints {
    int place = -1;
    int points = -1;

    bool operator==(const PlaceAndPoints&) const = default;
};

// How the two sides of a fight compared, in the units of the fight.
struct BattleStrengths {
    float playerHealth = 0;
    float enemyHealth = 0;
    float playerDamage = 0;
    float enemyDamage = 0;
};

} // namespace game
