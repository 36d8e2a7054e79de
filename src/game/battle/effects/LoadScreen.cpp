#include "game/battle/effects/LoadScreen.h"

#include "engine/ui/Graphic.h"

namespace game {

void LoadScreen::OnCreate() {
    inst = this;
    panel.Deact();
}

void LoadScreen::Show(Action onFullyShowed, float time) {
    panel.onShown = std::move(onFullyShowed);
    panel.Show(time, Easing::InOutQuad);
}

void LoadScreen::Hide(Action onHidden, float time) {
    panel.onHidden = std::move(onHidden);
    panel.Hide(time, Easing::InOutQuad);
}

void LoadScreen::Fade(float shown) {
    for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) {
        graphic->SetAlpha(shown);
    }
}

} // namespace game
