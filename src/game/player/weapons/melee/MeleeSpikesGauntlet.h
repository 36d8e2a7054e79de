#pragma once

#include "game/player/weapons/MeleeWeapon.h"

namespace game {

// A gauntlet that takes the place of a hand and forearm. It has a model for each arm, whose pieces follow
// the bones by themselves, and it stays on a damaged robot, which would otherwise have no arm.
class MeleeSpikesGauntlet : public MeleeWeapon {
public:
    void Bind(Fields& fields) override;
    void Prepare(bool handRight, MeleeWeaponParent& newSocket) override;
    void Disable() override;

private:
    void FollowSocket() override {}
    void ShowOwnArm(bool shown) const;

    Ref<Node> smrsR;
    Ref<Node> smrsL;
    bool isWorn = false;
};

} // namespace game
