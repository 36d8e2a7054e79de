#pragma once

#include "game/battle/buttons/RisingButton.h"

namespace game {

// The button that starts the fight of the current level.
class ButtonPlay : public RisingButton {
public:
    static inline Ref<ButtonPlay> inst;

    void Init();

private:
    void OnPressed() override;
};

} // namespace game
