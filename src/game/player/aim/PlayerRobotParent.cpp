/*
 * Rolls its node about z in clamped steps, and eases it back to zero by scaling the angles kept in
 * rolledFrom from 1 down to 0.
 */
#include "game/player/aim/PlayerRobotParent.h"

namespace game {
namespace {

constexpr float MAX_ROLL = 90;
constexpr float ROLL_BACK_DELAY = 0.5f; // Lets the cut finish at the angle it was aimed at.

} // namespace

void PlayerRobotParent::OnCreate() {
    inst = this;
    tweenRollBack.SetDelay(ROLL_BACK_DELAY);
    tweenRollBack.onPrepared = [this] { rolledFrom = Tween::GetRotation(Owner()); };
}

Vec3 PlayerRobotParent::Roll(float degrees) {
    Vec3 angles = Tween::GetRotation(Owner());
    // The limit holds for the sum of the steps: at 80 degrees, a further 20 gives 90.
    angles.z = std::clamp(angles.z + degrees, -MAX_ROLL, MAX_ROLL);
    Owner().SetLocalAngles(angles);
    return angles;
}

void PlayerRobotParent::RollBack(bool delay) {
    tweenRollBack.startState = delay ? Tween::State::DELAY : Tween::State::INIT;
    tweenRollBack.Start();
}

} // namespace game
