#include "game/battle/hud/HitCross.h"

#include "engine/ui/Image.h"

namespace game {

void HitCross::Bind(Fields& fields) {
    fields.Required("colors", colors);
    fields.Required("pop", pop);
}

void HitCross::OnCreate() {
    image = &Owner().Require<Image>();
    Owner().SetActive(false);
    tweenHitAim.onComplete = [this] {
        Owner().SetActive(false);
        currMode = NONE;
    };
}

void HitCross::Flash(int mode) {
    currMode = std::max(currMode, mode);
    if (currMode >= 0 && currMode < std::ssize(colors)) {
        color = colors[currMode];
    }
    Owner().SetActive(true);
    Fade(0);
    tweenHitAim.Start();
}

void HitCross::Fade(float progress) {
    image->SetColor(color.WithAlpha(color.a * (1 - Easing::InOutQuad(progress))));
    Owner().SetLocalScale(pop.Evaluate(progress));
}

} // namespace game
