/*
 * Gives access to an arm's two sockets and applies the scales that weapons impose on its hand and
 * forearm. An override is written at once and again in every LateUpdate, so that it outlasts what
 * the animation writes in between.
 */
#include "game/player/robot/RobotArm.h"

#include "engine/render/MeshRenderer.h"
#include "game/player/weapons/MeleeWeapon.h"
#include "game/player/weapons/MeleeWeaponParent.h"
#include "game/player/weapons/WeaponFireAbstract.h"
#include "game/player/weapons/WeaponParent.h"

namespace game {

void RobotArm::Bind(Fields& fields) {
    fields.Required("forearm", forearm);
    fields.Required("hand", hand);
    fields.Required("gunSocket", gunSocket);
    fields.Required("meleeSocket", meleeSocket);
}

void RobotArm::Init(bool handRight) {
    gunSocket->Init(handRight);
    meleeSocket->Init(handRight);
}

MeleeWeapon* RobotArm::Melee() const {
    return meleeSocket->weapon();
}

// A gun comes before a melee weapon; the result is null when both sockets are empty.
AbstractWeapon* RobotArm::Weapon() const {
    if (gunSocket->hasWeapon()) {
        return gunSocket->weapon();
    }
    return Melee();
}

void RobotArm::SetHandVisible(bool visible) {
    hand->SetEnabled(visible);
}

void RobotArm::SetForearmVisible(bool visible) {
    forearm->SetEnabled(visible);
}

void RobotArm::SetCastsShadow(bool casts) {
    Owner().Require<MeshRenderer>().SetCastsShadow(casts);
}

void RobotArm::OverrideHandScale(const std::optional<Vec3>& scale) {
    handScale = scale;
    // An empty scale only ends the hold: the hand keeps its last size until something else sets
    // it.
    if (scale) {
        hand->Owner().SetLocalScale(*scale);
    }
}

void RobotArm::OverrideForearmScale(const std::optional<Vec3>& scale) {
    forearmScale = scale;
    // Unlike the hand, the forearm goes back to scale 1 as soon as its hold ends.
    forearm->Owner().SetLocalScale(scale.value_or(Vec3(1)));
}

Vec3 RobotArm::HandScale() const {
    return hand->Owner().LocalScale();
}

Vec3 RobotArm::ForearmScale() const {
    return forearm->Owner().LocalScale();
}

void RobotArm::LateUpdate() {
    OverrideHandScale(handScale);
    // Without this check a forearm that is not held would be forced to scale 1 every frame.
    if (forearmScale) {
        OverrideForearmScale(forearmScale);
    }
}

} // namespace game
