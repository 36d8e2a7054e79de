#pragma once

#include "game/ui/currency/EarnedCurrencyEffect.h"

namespace game {

// The burst that shows a reward of coins.
class EarnedCoinsEffect : public EarnedCurrencyEffect {
public:
    static inline Ref<EarnedCoinsEffect> inst;

private:
    void OnCreate() override;
    void PlayBurstSound() override;
    void ShowOnCounter(int amount) override;
};

} // namespace game
