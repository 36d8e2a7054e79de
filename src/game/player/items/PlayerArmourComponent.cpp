/*
 * Fits a piece of armour to the robot by pairing each plate with the bone of its name, then moves
 * the plates with those bones every LateUpdate.
 */
#include "game/player/items/PlayerArmourComponent.h"

#include "game/player/PlayerController.h"
#include "game/player/items/BoneFollower.h"
#include "game/player/robot/PlayerRobot.h"

namespace game {
namespace {

// These are indexes for ScaledSpec, so their order has to match that of the item's specs.
enum SpecID { ARMOR, DEFENSE, ADD_HP, ADD_ATTACK };

} // namespace

void PlayerArmourComponent::Bind(Fields& fields) {
    fields.Optional("armourIsTop", armourIsTop);
}

void PlayerArmourComponent::Prepare() {
    // Cleared so that a second Prepare does not pair the plates twice.
    bones.clear();
    for (const Node* plate : Owner().Children()) {
        bones.emplace_back(&PlayerController::inst->playerRobot()->Bone(plate->Name()));
    }
    Owner().SetActive(true);
    outlineFlash.Play(Owner());
}

ArmourStats PlayerArmourComponent::Stats() const {
    return {ScaledSpec(ARMOR), ScaledSpec(DEFENSE), ScaledSpec(ADD_HP), ScaledSpec(ADD_ATTACK)};
}

void PlayerArmourComponent::LateUpdate() {
    // Plate i goes with bone i, so children must not be removed or reordered after Prepare.
    for (size_t i = 0; i < bones.size(); ++i) {
        BoneFollower::Match(*Owner().Children()[i], *bones[i]);
    }
}

void PlayerArmourComponent::GiveToPlayer(PlayerArmourComponent* piece) const {
    armourIsTop ? PlayerController::inst->SetArmourTop(piece) : PlayerController::inst->SetArmorBottom(piece);
}

} // namespace game
