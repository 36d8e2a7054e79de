#pragma once

#include "game/worldmap/patrol/PatrolEarning.h"

namespace game {

// The patrol's coins: so many for each step, up to a limit.
class PatrolEarning_golda : public PatrolEarning {
public:
    void Bind(Fields& fields) override;
    void Claim() override;

private:
    int Amount() const override { return std::min(maxGolda, earnedQuantity() * addGoldaForStep); }

    int addGoldaForStep = 84;
    int maxGolda = 1000;
};

} // namespace game
