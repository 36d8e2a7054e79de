#pragma once

#include "game/roster/common/RosterEnemy.h"

namespace game {

// An enemy with more attacks than there are kinds of them. It draws evenly from its `repertoire`, a list
// of its strikes, and keeps from repeating those rather than their kinds.
class VersatileEnemy : public RosterEnemy {
public:
    void Bind(Fields& fields) override;
    void Prepare(const FightSetup& setup) override;
    bool allowWeapon() const override { return true; }
    // Any of its strikes of that kind; none when it has no such strike.
    void Strike(DamageType damageType) override;

protected:
    // The strike that it makes, in the state it is in, having chosen that one.
    virtual std::string Limit(std::string chosen) const { return chosen; }

private:
    void BindOdds(Fields& fields) override;
    void Attack() override;
    const std::string& Draw() const;

    std::vector<std::string> repertoire; // In place of one that has come up too often, the earlier win ties.
    // When given, the strikes share a roll of 0..1 evenly in this order; else a whole number picks from the
    // repertoire.
    std::vector<std::string> rollOrder;
    AttackHistory<std::string> recentStrikes;
};

} // namespace game
