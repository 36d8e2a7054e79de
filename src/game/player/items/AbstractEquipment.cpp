/*
 * Reads stats through the bound item, so equipItem must be set first.
 */
#include "game/player/items/AbstractEquipment.h"

#include "game/player/items/EquipItem.h"

namespace game {

float AbstractEquipment::Spec(int specID) const {
    return equipItem->GetSpecValue(specID);
}

} // namespace game
