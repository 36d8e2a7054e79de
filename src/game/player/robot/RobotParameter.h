#pragma once

namespace game {

// The parameters of the robot's animator, in the order of its file. Those not marked are triggers.
enum class RobotParameter {
    IDLE,
    PUNCH_PREPARE,
    PUNCH_ATTACK,
    BLOCK,
    BLOCKED,
    DODGE_LEFT,
    DODGE_RIGHT,
    PUNCHED,
    KNOCK_OUT,
    TEASE,
    FIRE_PREPARE,
    FIRE,
    FIRE_SMOOTH,
    VICTORY,
    MELEE_RIGHT_MODE, // An int: the MeleeWeaponType in that hand.
    MELEE_LEFT_MODE,
    GRIP, // A bool: either hand holds something by its handle.
    UPGRADE,
    BLOCK_UPGRADE,
    REVIVE,
    HAND_RIGHT, // A bool: the hand that attacks.
};

} // namespace game
