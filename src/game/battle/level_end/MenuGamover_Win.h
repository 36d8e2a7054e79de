#pragma once

#include "game/battle/level_end/OfferPanel.h"

namespace game {

class RewardMultiplier;

// The victory panel: a video multiplies the reward, or the player takes it as it is.
class MenuGamover_Win : public OfferPanel {
public:
    static inline Ref<MenuGamover_Win> inst;

    void Bind(Fields& fields) override;

    void ShowUp(int earnedRaw);
    void HideDowh();

private:
    void OnCreate() override;
    void Decline() override;

    void OpenVideo();
    void PayMultiplied();

    Ref<RewardMultiplier> rewardMultiplier;

    int reward = 0;
};

} // namespace game
