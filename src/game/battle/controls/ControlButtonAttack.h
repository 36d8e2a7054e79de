#pragma once

#include <array>

#include "engine/render/Texture.h"
#include "game/battle/controls/ControlButton.h"

namespace game {

// The button of one hand. It looks like what the hand holds, and a drag that starts on it steers the aim.
class ControlButtonAttack : public ControlButton {
public:
    void Bind(Fields& fields) override;

    void Prepare(bool tweenStart, float delayTime, Mode mode) override;

    // 0 is a punch, 1 a gun and 2 a sword. It counts from the next Prepare; any other keeps the look.
    void SetDisplayType(int type) { displayType = type; }

private:
    struct Look {
        void Bind(Fields& fields);

        TexturePtr picture;
        Color color;
    };

    void OnDown() override;

    std::array<Look, 3> looks;
    int displayType = 0;
};

} // namespace game
