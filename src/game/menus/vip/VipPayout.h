#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/menus/vip/VipReward.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Income_receivedElement;

// Pays a VIP reward into the save at once, and remembers it for the counters and the popup, which follow
// when the panel has been read.
class VipPayout : public Component {
public:
    void Bind(Fields& fields) override;

    void Pay(const VipReward& reward);
    // Shows what has been paid since the last call, if anything.
    void TryPlayAndResetRewardFX();

private:
    std::vector<Ref<Income_receivedElement>> income_look;
    Ref<Income_receivedElement> income_lootBoxes;
    Ref<Income_receivedElement> income_golda;
    Ref<Income_receivedElement> income_cores;
    Ref<ParticleSystem> pe_confetti;

    VipReward unshown;
};

} // namespace game
