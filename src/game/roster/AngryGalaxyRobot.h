#pragma once

#include "game/roster/common/TwoHandedEnemy.h"

namespace game {

// The robot that hovers on its jets, fires from its hands and dodges. Its tables say all the rest.
class AngryGalaxyRobot : public TwoHandedEnemy {
public:
    void Bind(Fields& fields) override {
        TwoHandedEnemy::Bind(fields);
        fields.Optional("galaxyRobot", galaxyRobot);
    }

protected:
    // Without it, the sixth of its body parts is none: it is never prepared, so it stays out of sight.
    virtual bool HasSixthPart() const { return galaxyRobot; }

private:
    static constexpr size_t SIXTH_PART = 5;

    bool Wears(const EnemyModule& part) const override {
        return HasSixthPart() || bodyParts.size() <= SIXTH_PART || &part != bodyParts[SIXTH_PART].Get();
    }

    void StartStrike(const StrikeRow& row) override {
        TwoHandedEnemy::StartStrike(row);
        Log::Error("发起攻击蓄力->{}", row.windUp);
    }

    bool galaxyRobot = false;
};

} // namespace game
