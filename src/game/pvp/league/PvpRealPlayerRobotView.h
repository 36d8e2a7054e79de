#pragma once

#include "game/pvp/league/RobotPortrait.h"

namespace game {

// The player's card in the roulette, in the outfits that the player wears.
class PvpRealPlayerRobotView : public Component {
public:
    void Bind(Fields& fields) override;
    void Prepare();

private:
    RobotPortrait portrait;
};

} // namespace game
