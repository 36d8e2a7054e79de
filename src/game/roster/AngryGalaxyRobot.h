#pragma once

#include "game/roster/common/TwoHandedEnemy.h"

namespace game {

// The robot that hovers on its jets, fires from its hands and dodges. Its tables say all the rest.
class AngryGalaxyRobot : public TwoHandedEnemy {
private:
    void StartStrike(const StrikeRow& row) override {
        TwoHandedEnemy::StartStrike(row);
        Log::Error("发起攻击蓄力->{}", row.windUp);
    }
};

} // namespace game
