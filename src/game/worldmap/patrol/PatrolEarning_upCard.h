#pragma once

#include "game/core/save/SavedTypes.h"
#include "game/worldmap/patrol/PatrolEarning.h"

namespace game {

class Income_receivedElement;

// The patrol's upgrade cards of one kind.
class PatrolEarning_upCard : public PatrolEarning {
public:
    void Bind(Fields& fields) override;
    void Claim() override;

    // For the received-items popup, with the amount last claimed.
    const Ref<Income_receivedElement>& incomeElement() const { return element; }

private:
    EquipType equipTypeUpCard = EquipType::WEAPON_MEELE;
    Ref<Income_receivedElement> element;
};

} // namespace game
