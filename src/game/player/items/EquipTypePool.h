#pragma once

#include "game/Prelude.h"
#include "game/core/save/SavedTypes.h"

namespace game {

// Gives its kind to every base item below it.
class EquipTypePool : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("eqType", eqType); }

    EquipType eqType = EquipType::WEAPON_MEELE;
};

} // namespace game
