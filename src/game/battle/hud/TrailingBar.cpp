/*
 * Set brings fill and trail to one amount, and DropTo lets them part. MoveTrail then leads the
 * trail from trailFrom to the fill, and Set joins them again at the end.
 */
#include "game/battle/hud/TrailingBar.h"

#include "engine/ui/Image.h"

namespace game {

void TrailingBar::Bind(Fields& fields) {
    fields.Required("fill", fill);
    fields.Required("trail", trail);
}

void TrailingBar::Set(float share) {
    tweenTrail.Break();
    fill->SetAmount(share);
    trail->SetAmount(share);
    trail->SetEnabled(false);
}

void TrailingBar::SetPart(float share, bool isTrail) {
    (isTrail ? trail : fill)->SetAmount(share);
}

bool TrailingBar::DropTo(float share, Easing easing) {
    fill->SetAmount(share);
    trailFrom = trail->Amount();
    if (trailFrom == fill->Amount()) {
        return false;
    }
    trail->SetEnabled(true);
    tweenTrail.easing = std::move(easing);
    tweenTrail.onComplete = [this] { Set(fill->Amount()); };
    tweenTrail.Start();
    return true;
}

void TrailingBar::SetColor(Color color) {
    fill->SetColor(color);
}

void TrailingBar::MoveTrail(float progress) {
    // With trailFrom at 0.8 and the fill at 0.5, progress 0.5 puts the trail at 0.65.
    trail->SetAmount(Lerp(trailFrom, fill->Amount(), progress));
}

} // namespace game
