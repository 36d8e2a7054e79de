#pragma once

#include "game/player/weapons/melee/MeleeSword.h"

namespace game {

// The one-handed sword. It is put on with its blade drawn in, which is the pose of its PoseBlend.
class MeleeSword0 : public MeleeSword {
public:
    MeleeSword0() : MeleeSword(3.5f) {}

    void SelectThisEquip() override;
    void Unselect() override;
    void OnGoActive() override;

private:
    void Extend(float share);
    void Unsheathe();
};

} // namespace game
