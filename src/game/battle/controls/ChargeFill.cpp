/*
 * Shows one share as both the length of the fill and its colour on the gradient, and hides itself
 * when it is created.
 */
#include "game/battle/controls/ChargeFill.h"

#include "engine/ui/Image.h"

namespace game {

void ChargeFill::Bind(Fields& fields) {
    fields.Required("img_fill", img_fill);
    fields.Required("fillGradient", fillGradient);
}

void ChargeFill::OnCreate() {
    inst = this;
    HideDown();
}

void ChargeFill::SetPercent(float percent) {
    img_fill->SetAmount(percent);
    img_fill->SetColor(fillGradient.Evaluate(percent));
}

} // namespace game
