#pragma once

#include "engine/base/Signal.h"
#include "game/battle/buttons/RisingButton.h"

namespace game {

// The button that starts the fight of the current level.
class ButtonPlay : public RisingButton {
public:
    static inline Ref<ButtonPlay> inst;

    // Pressed, before the lead-in to the fight: the menus make way.
    static inline Signal<> pressed;

    void Init();

private:
    void OnPressed() override;
};

} // namespace game
