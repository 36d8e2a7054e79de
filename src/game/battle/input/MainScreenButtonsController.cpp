/*
 * Both public calls go through Switch, which keeps the shield, the button and its action in step.
 */
#include "game/battle/input/MainScreenButtonsController.h"

#include "game/ui/buttons/MyButton.h"

namespace game {

void MainScreenButtonsController::Bind(Fields& fields) {
    fields.Required("imgCollider", imgCollider);
    fields.Required("backButton", backButton);
}

void MainScreenButtonsController::OnCreate() {
    inst = this;
    // Sets both nodes off, however the scene left them.
    DeactBackButton();
}

void MainScreenButtonsController::ActivateBackButton(Action onClickAction) {
    Switch(true, std::move(onClickAction));
}

void MainScreenButtonsController::DeactBackButton() {
    // The empty action lets go of whatever the last screen's handler had captured.
    Switch(false, nullptr);
}

void MainScreenButtonsController::Switch(bool on, Action onUp) {
    imgCollider->SetActive(on);
    backButton->Owner().SetActive(on);
    backButton->onUp = std::move(onUp);
}

} // namespace game
