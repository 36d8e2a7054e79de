/*
 * Moves a lesson's hint with a single tween that does two jobs: Show points its update at Slide,
 * and Hide points it at the opacity instead.
 */
#include "game/flow/tutorial/TutorialHint.h"

#include "game/battle/controls/ControlButtonsController.h"

namespace game {
namespace {

constexpr float HIDDEN_X = -600;
constexpr float FADE_TIME = 0.3f;

} // namespace

void TutorialHint::Bind(Fields& fields) {
    fields.Optional("followsControls", followsControls);
}

void TutorialHint::OnCreate() {
    restingPosition = Owner().AnchoredPosition();
    parts = FadeGroup(Owner());
    panel.tween.unscaledDeltaTime = true;
    panel.Deact();
}

void TutorialHint::Show(float time) {
    // A previous Hide may have faded the parts out, so they are made opaque before the slide
    // begins.
    parts.SetOpacity(1);
    Slide(0);
    panel.tween.onUpdate = [this](float shown) { Slide(shown); };
    panel.Show(time, Easing::OutQuad);
}

void TutorialHint::Hide() {
    if (panel.IsOnOrShowing()) {
        // Replaced before the panel starts to hide, so the closing tween changes only the opacity
        // and the hint keeps its last position.
        panel.tween.onUpdate = [this](float shown) { parts.SetOpacity(shown); };
        panel.Hide(FADE_TIME);
    }
}

void TutorialHint::Slide(float shown) {
    // Read again on each update, so the height follows the controls during the slide. With a
    // resting x of 100, half shown gives x = -250.
    const float lift = followsControls ? ControlButtonsController::inst->posYOffset() : 0;
    Owner().SetAnchoredPosition({Lerp(HIDDEN_X, restingPosition.x, shown), restingPosition.y + lift});
}

} // namespace game
