#pragma once

#include "engine/base/Signal.h"
#include "game/battle/buttons/RisingButton.h"

namespace game {

// The button that mends a knocked-out robot, for free, before the menu comes back.
class ButtonRepair : public RisingButton {
public:
    static inline Ref<ButtonRepair> inst;

    // Pressed: the robot is mended at once, and the menu comes back a little later.
    static inline Signal<> pressed;

    void Init();

private:
    void OnPressed() override;
};

} // namespace game
