#pragma once

#include "engine/base/Signal.h"
#include "game/ui/currency/CurrencyCounter.h"

namespace game {

// The coins counter.
class GoldaGUI : public CurrencyCounter {
public:
    static inline Ref<GoldaGUI> inst;

    void Init();

    // 0 stands for the saved amount.
    void UpdateGoldaText(int golda);

    // The saved amount, as the counter would show it.
    static std::string GetCurrGoldaText();

private:
    Subscription shown;
};

} // namespace game
