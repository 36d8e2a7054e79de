#pragma once

#include "game/battle/buttons/RisingButton.h"

namespace game {

// The button that mends a knocked-out robot, for free, before the menu comes back.
class ButtonRepair : public RisingButton {
public:
    static inline Ref<ButtonRepair> inst;

    void Init();

private:
    void OnPressed() override;
};

} // namespace game
