#pragma once

#include "game/core/values/TransformValues.h"

namespace game {

// One fragment of a bubble, written at its place in the shell. It flies off away from its parent's origin.
class EnergyShieldPart : public Component {
public:
    void Toss();
    // Out of sight, and out of the physics.
    void Disable();
    void SetScale(float scale) { Owner().SetLocalScale(scale); }

private:
    void OnCreate() override { rest = TransformValues(Owner()); }

    TransformValues rest;
};

} // namespace game
