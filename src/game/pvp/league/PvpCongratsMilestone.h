#pragma once

#include "game/pvp/league/CongratsPopup.h"

namespace game {

class Income_receivedElement;

// The popup for the week's milestones: the best place reached, and what reaching it pays, once. Its captions
// and badge pop in by their own PopIn delays.
class PvpCongratsMilestone : public CongratsPopup {
public:
    void Bind(Fields& fields) override;

    // Shows itself when a milestone place is owed; the league screen asks as it finishes opening.
    bool TryToShowUp(float delay);
    void CollectReward() override;

    int grantedMilestoneCoins = 0;
    int grantedMilestoneCores = 0;
    int milestoneTopX = -1;

private:
    bool IsOwed() const override { return grantedMilestoneCoins > 0 || grantedMilestoneCores > 0; }

    Ref<Text> text_place;
    Ref<Income_receivedElement> element_coins;
    Ref<Income_receivedElement> element_cores;
};

} // namespace game
