/*
 * Moves a weapon between the pool, where Disable parks it, and a hand, which TakeInHand records in
 * armedToHandRight. The reload tween reports its readiness for that recorded hand, so TakeInHand
 * has to come before a reload.
 */
#include "game/player/weapons/AbstractWeapon.h"

#include "game/player/PlayerController.h"
#include "game/player/items/EquipSlot.h"
#include "game/player/weapons/WeaponPool.h"

namespace game {

void AbstractWeapon::Bind(Fields& fields) {
    fields.Optional("splashRadius", splashRadius);
    fields.Optional("cameraUpgradePos", cameraUpgradePos);
    fields.Optional("buttonPicture", buttonPicture);
}

void AbstractWeapon::Disable() {
    Owner().SetActive(false);
    Owner().SetParent(WeaponPool::transform(), false);
}

void AbstractWeapon::CheckBreakReloadTween() {
    if (tweenReload.IsActive()) {
        tweenReload.Break();
    }
}

void AbstractWeapon::TakeInHand(bool handRight) {
    Owner().SetActive(true);
    armedToHandRight = handRight;
    HighlightOnSelect();
}

PlayerRobot& AbstractWeapon::Robot() {
    return *PlayerController::inst->playerRobot();
}

bool AbstractWeapon::IsInRightSlot() const {
    // Asks the slot, since armedToHandRight still names the previous hand until TakeInHand runs.
    return equipItem->SelectedSlot()->SlotType() == EquipSlotType::HAND_R;
}

void AbstractWeapon::ReportReadiness(float readiness) const {
    PlayerController::inst->OnHandReady(armedToHandRight, readiness);
}

} // namespace game
