/*
 * Shows an amount in its short form, and starts the icon's jump when the new amount is above the
 * last one shown.
 */
#include "game/ui/currency/CurrencyCounter.h"

#include "engine/ui/Text.h"
#include "game/ui/currency/CompactAmount.h"

namespace game {

void CurrencyCounter::Bind(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("text", text);
    fields.Required("jumpCurve", jumpCurve);
}

void CurrencyCounter::Appear(int amount) {
    // Set before Display, which then sees no rise, so the icon does not jump as the counter
    // appears.
    displayed = amount;
    Display(amount);
    Owner().SetActive(true);
}

void CurrencyCounter::Display(int amount) {
    if (amount > displayed) {
        tweenJump.Start();
    }
    displayed = amount;
    text->SetText(CompactAmount(amount));
}

} // namespace game
