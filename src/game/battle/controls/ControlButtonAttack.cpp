/*
 * Dresses a hand's attack button from a table of looks indexed by HandDisplay, and announces each
 * press on it as one that takes the aim.
 */
#include "game/battle/controls/ControlButtonAttack.h"

#include "engine/ui/Image.h"

namespace game {

void ControlButtonAttack::Look::Bind(Fields& fields) {
    fields.Required("picture", picture);
    fields.Required("color", color);
}

void ControlButtonAttack::Bind(Fields& fields) {
    ControlButton::Bind(fields);
    fields.Required("looks", looks);
}

void ControlButtonAttack::Prepare(bool tweenStart, float delayTime, Mode mode) {
    const Look& look = looks[static_cast<size_t>(displayType)];
    // SWORD is 2 and reads looks[2], so enum and table must keep the same order.
    icon->SetPicture(ownPicture ? ownPicture : look.picture);
    colorActive = look.color;
    ControlButton::Prepare(tweenStart, delayTime, mode);
}

void ControlButtonAttack::OnDown() {
    ControlButton::OnDown();
    aimTaken.Raise();
}

} // namespace game
