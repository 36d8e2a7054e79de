/*
 * Supplies the damage of a strike and keeps the weapon on its socket. OnGoActive copies the damage
 * and crit specs into fields and sets the reload time; GetDamage rolls from those copies, so
 * OnGoActive has to run before the first strike. Prepare sets the hand and socket that LateUpdate
 * works with, and Disable clears the socket, which ends the following.
 */
#include "game/player/weapons/MeleeWeapon.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/player/PlayerController.h"
#include "game/player/items/BoneFollower.h"
#include "game/player/robot/PlayerRobot.h"
#include "game/player/weapons/MeleeWeaponParent.h"

namespace game {
namespace {

enum SpecID { DAMAGE, CRIT_DAMAGE, CRIT_CHANCE, RELOAD_TIME };

} // namespace

void MeleeWeapon::Bind(Fields& fields) {
    AbstractWeapon::Bind(fields);
    fields.Optional("meleeWeaponType", meleeWeaponType);
    fields.Optional("posStd", posStd);
    fields.Optional("turnInward", turnInward);
    fields.Optional("manualHandScale", manualHandScale);
}

void MeleeWeapon::Init() {
    meshRenderer = Owner().Get<MeshRenderer>();
    Disable();
}

void MeleeWeapon::SelectThisEquip() {
    PlayerController::inst->SetMeleeWeapon(this, IsInRightSlot());
}

void MeleeWeapon::Unselect() {
    PlayerController::inst->SetMeleeWeapon(nullptr, armedToHandRight);
}

void MeleeWeapon::OnGoActive() {
    damage = ScaledSpec(DAMAGE);
    critDamage = ScaledSpec(CRIT_DAMAGE);
    critChance = ScaledSpec(CRIT_CHANCE);
    tweenReload.SetTime(Spec(RELOAD_TIME));
}

float MeleeWeapon::GetOneStrikeDamage() const {
    // Read straight from the spec, so it does not depend on OnGoActive having filled `damage`.
    return ScaledSpec(DAMAGE);
}

float MeleeWeapon::GetDamage(float& crit) const {
    // With a critChance of 0.2, a roll of 0.15 puts critDamage into `crit`. The returned damage is
    // the plain one either way.
    crit = Random::Value() <= critChance ? critDamage : NO_CRIT;
    return damage;
}

void MeleeWeapon::Prepare(bool handRight, MeleeWeaponParent& newSocket) {
    TakeInHand(handRight);
    socket = &newSocket;
    // Placed at once, without waiting for the next LateUpdate.
    FollowSocket();
    if (manualHandScale) {
        Robot().OverrideHandScale(handRight, true, *manualHandScale);
    }
}

void MeleeWeapon::Disable() {
    AbstractWeapon::Disable();
    socket = nullptr;
}

void MeleeWeapon::OnAttackStart() {
    tweenReload.Start();
}

void MeleeWeapon::LateUpdate() {
    if (socket) {
        FollowSocket();
    }
}

void MeleeWeapon::FollowSocket() {
    meshRenderer->SetEnabled(!PlayerPrefsController::playerRobotIsDamaged);
    BoneFollower::Match(Owner(), socket->Owner(), posStd);
    // Mirrored between the hands: a turnInward of 20 turns by -20 in the right hand and by 20 in
    // the left.
    Owner().SetRotation(Owner().Rotation() * AngleAxis(armedToHandRight ? -turnInward : turnInward, UP_AXIS));
}

} // namespace game
