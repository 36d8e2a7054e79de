/*
 * Moves the battle from one location to another in two steps: SetCurrBackground picks it,
 * PrepareCurrBackground shows it. The second reads `current` unchecked, so a location must have
 * been set first.
 */
#include "game/battle/backgrounds/BackgroundController.h"

namespace game {

void BackgroundController::Bind(Fields& fields) {
    fields.Required("backgrounds", backgrounds);
    fields.Required("backgroundWater", backgroundWater);
    fields.Check(!backgrounds.empty(), "the first of the backgrounds is the default one, and is needed");
}

void BackgroundController::Init() {
    inst = this;
    Owner().SetActive(false);
}

void BackgroundController::SetCurrBackground(Background& newCurrBg) {
    // Compares planet and id, not addresses. Before the first choice `current` is empty, which
    // equals nothing.
    if (newCurrBg.Equals(current.Get())) {
        return;
    }
    if (current) {
        current->Disable();
    }
    current = &newCurrBg;
}

void BackgroundController::PrepareCurrBackground(bool setSkyboxParamsImmediately) {
    current->Prepare(setSkyboxParamsImmediately);
}

void BackgroundController::SetWaterEnabled(bool isEnabled) {
    backgroundWater->SetActive(isEnabled);
}

} // namespace game
