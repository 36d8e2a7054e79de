/*
 * Turns the customizer by the pointer's sideways movement since the last frame, while the button
 * is held and the menu is fully on.
 */
#include "game/inventory/customization/PlayerCustomizerRotator.h"

#include "engine/platform/Input.h"
#include "game/inventory/customization/CustomizationMenu.h"
#include "game/inventory/customization/PlayerCustomizer.h"

namespace game {

void PlayerCustomizerRotator::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Optional("rotationSpeed", rotationSpeed);
}

void PlayerCustomizerRotator::Init() {
    button->onDown = [this] {
        isHeld = true;
        lastMouseX = button->lastPos_down.x;
    };
    button->onUp = [this] { isHeld = false; };
}

void PlayerCustomizerRotator::Update() {
    if (!isHeld || !CustomizationMenu::inst->flowChecker().IsOn()) {
        return;
    }
    const float x = Input::PointerPosition().x;
    if (x != 0) {
        // Dragging left gives a positive angle: from 300 to 290, at a speed of 50 and a frame of
        // 0.02 seconds, it is 10 degrees.
        PlayerCustomizer::inst->Turn((lastMouseX - x) * rotationSpeed * Time::Delta());
    }
    lastMouseX = x;
}

} // namespace game
