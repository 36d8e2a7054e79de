#pragma once

#include "game/player/weapons/melee/MeleeSword.h"

namespace game {

// The two-handed sword. Whichever slot it is put in, it goes to the right hand and empties the left.
class MeleeSwordBig : public MeleeSword {
public:
    MeleeSwordBig() : MeleeSword(3.8f) {}

    void SelectThisEquip() override;
    void Unselect() override;
    float GetOneStrikeDamage() const override;
};

} // namespace game
