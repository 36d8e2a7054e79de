#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// The flying monster, which lunges and bites and dodges in the air. It has nothing to shoot with, so it
// never chooses a shot, whatever its variant says: it would wait for a hit that never comes.
class AngryFlyingMonster : public RosterEnemy {
public:
    void Bind(Fields& fields) override {
        RosterEnemy::Bind(fields);
        fields.Check(bodyParts.size() >= PARTS, "the flying monster needs five body parts");
    }
    bool allowWeapon() const override { return false; }

private:
    static constexpr size_t PARTS = 5;
};

} // namespace game
