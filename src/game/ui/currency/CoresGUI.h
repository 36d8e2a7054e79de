#pragma once

#include "engine/base/Signal.h"
#include "game/ui/currency/CurrencyCounter.h"

namespace game {

// The cores counter.
class CoresGUI : public CurrencyCounter {
public:
    static inline Ref<CoresGUI> inst;

    void Init();

    // 0 stands for the saved amount.
    void UpdateText(int cores);

    // Counts a pickup in, but never past the saved amount: a refresh may have counted it already.
    void UpdateTextPlusOne();

private:
    Subscription shown;
};

} // namespace game
