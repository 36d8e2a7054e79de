/*
 * Shows the blade sliding out when the sword is put on, and makes sure it is fully out otherwise.
 */
#include "game/player/weapons/melee/MeleeSword0.h"

#include "engine/animation/PoseBlend.h"

namespace game {

void MeleeSword0::SelectThisEquip() {
    MeleeSword::SelectThisEquip();
    StartDemo([this](float share) { Extend(share); });
}

void MeleeSword0::Unselect() {
    MeleeSword::Unselect();
    Unsheathe();
}

void MeleeSword0::OnGoActive() {
    MeleeSword::OnGoActive();
    Unsheathe();
}

void MeleeSword0::Extend(float share) {
    // The blend's pose is the drawn-in one, so the weight runs backwards: share 0 gives full
    // weight, 1 gives none.
    Owner().Require<PoseBlend>().SetWeight((1 - share) * PoseBlend::FULL_WEIGHT);
}

void MeleeSword0::Unsheathe() {
    BreakDemo();
    Extend(1);
}

} // namespace game
