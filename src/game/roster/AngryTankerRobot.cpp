/*
 * Adds a pulsing eye colour to a two-handed opponent. Arrive starts a tween that runs to and fro
 * through a gradient, and PaintEye writes each step to the material.
 */
#include "game/roster/AngryTankerRobot.h"

#include "engine/render/Material.h"

namespace game {

void AngryTankerRobot::Bind(Fields& fields) {
    TwoHandedEnemy::Bind(fields);
    fields.Required("innerEyeMaterial", innerEyeMaterial);
    fields.Required("innerEyeGradient", innerEyeGradient);
}

void AngryTankerRobot::Arrive() {
    TwoHandedEnemy::Arrive();
    tweenInnerEye.looping = Tween::Looping::PING_PONG;
    tweenInnerEye.Start();
}

void AngryTankerRobot::Disable() {
    TwoHandedEnemy::Disable();
    // A ping-pong tween has no end of its own, so without this it would go on painting the eye.
    tweenInnerEye.Break();
}

void AngryTankerRobot::StartStrike(const StrikeRow& row) {
    TwoHandedEnemy::StartStrike(row);
    Log::Error("攻击蓄力时间=>{}", row.windUp);
}

void AngryTankerRobot::CheckPunchCancel(bool anyway) {
    if (anyway || IsStrikeBreakable()) {
        Log::Error("好像是死亡，才会走这里； tweenStrikeItself.Break()");
    }
    TwoHandedEnemy::CheckPunchCancel(anyway);
}

void AngryTankerRobot::PaintEye(float v) {
    innerEyeMaterial->SetColor(innerEyeGradient.Evaluate(v));
}

} // namespace game
