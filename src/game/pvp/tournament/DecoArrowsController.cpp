/*
 * Runs the conveyor's six arrows from one repeating tween, whose progress Move turns into a
 * position and an alpha for each. Init must come before StartFX, since it sets the phases and the
 * looping.
 */
#include "game/pvp/tournament/DecoArrowsController.h"

#include "engine/ui/Image.h"
#include "game/pvp/tournament/DecoArrow.h"

namespace game {

void DecoArrow::Bind(Fields& fields) {
    fields.Required("img", img);
}

void DecoArrowsController::Bind(Fields& fields) {
    fields.Required("dArrows", dArrows);
    fields.Required("curve_alpha", curve_alpha);
    fields.Check(dArrows.size() == 6, "the conveyor has six arrows");
}

void DecoArrowsController::Init() {
    for (size_t i = 0; i < dArrows.size(); ++i) {
        // Gives 0, 1/3, 2/3, 0, 1/3, 2/3, so the arrows share three phases in pairs.
        dArrows[i]->delay = static_cast<float>(i % 3) / 3;
    }
    tween.looping = Tween::Looping::REPEAT;
}

void DecoArrowsController::StartFX() {
    for (const Ref<DecoArrow>& arrow : dArrows) {
        arrow->repeat = true;
    }
    tween.Start();
}

float DecoArrowsController::PhaseAt(float delay, float progress) {
    const float phase = delay + progress;
    // One subtraction is enough: the largest sum is 2/3 + 1, which wraps to 2/3.
    return phase >= 1 ? phase - 1 : phase;
}

void DecoArrowsController::Move(float progress) {
    for (const Ref<DecoArrow>& arrow : dArrows) {
        if (!arrow->repeat) {
            continue;
        }
        const float phase = PhaseAt(arrow->delay, progress);
        arrow->Owner().SetAnchoredPosition({phase * deltaX, 0});
        arrow->img->SetColor(Color::WHITE.WithAlpha(curve_alpha.Evaluate(phase)));
    }
}

} // namespace game
