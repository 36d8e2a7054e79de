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
    if (displayType >= 0 && displayType < std::ssize(looks)) {
        icon->SetPicture(looks[displayType].picture);
        colorActive = looks[displayType].color;
    }
    ControlButton::Prepare(tweenStart, delayTime, mode);
}

void ControlButtonAttack::OnDown() {
    ControlButton::OnDown();
    // TODO(player): ObservableParent::onFireButtonPressed = true
}

} // namespace game
