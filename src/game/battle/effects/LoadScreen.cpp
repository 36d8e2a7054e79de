/*
 * Fades a group of pictures through one panel. Each call replaces the callback for its direction,
 * so an empty one clears the last.
 */
#include "game/battle/effects/LoadScreen.h"

namespace game {

void LoadScreen::OnCreate() {
    inst = this;
    pictures = FadeGroup(Owner());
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

} // namespace game
