#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// An enemy that shoots from either hand and needs both for its hard attack. With one hand left it shoots
// in place of that, even if it is not meant to use its weapons; with none it has only its simple attack.
class TwoHandedEnemy : public RosterEnemy {
public:
    void Bind(Fields& fields) override;
    bool allowWeapon() const override { return Variant().useWeapon && HandsLeft() > 0; }

private:
    DamageType Remap(DamageType chosen) const override;
};

} // namespace game
