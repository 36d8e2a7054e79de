#include "game/player/weapons/WeaponFireAbstract.h"

namespace game {

void WeaponFireAbstract::Bind(Fields& fields) {
    AbstractWeapon::Bind(fields);
    fields.Required("transformHidden", transformHidden);
    fields.Required("transformArmed", transformArmed);
}

void WeaponFireAbstract::SelectThisEquip() {
    // TODO(player): PlayerController::SetWeapon(this, IsInRightSlot())
}

void WeaponFireAbstract::Unselect() {
    // TODO(player): PlayerController::SetWeapon(nullptr, armedToHandRight)
}

void WeaponFireAbstract::SetArmedPosPercent(float percent) {
    Lerp(transformHidden, transformArmed, percent).ApplyTo(Owner());
}

void WeaponFireAbstract::Prepare(bool handRight) {
    TakeInHand(handRight);
    // TODO(player): release this hand's bone overrides
}

bool WeaponFireAbstract::TryHit([[maybe_unused]] float damage) const {
    // TODO(player): ObservableParent::IsRaycastingEnemy(splashRadius), then the damage and a shake
    return false;
}

} // namespace game
