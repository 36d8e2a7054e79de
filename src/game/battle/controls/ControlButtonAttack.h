#pragma once

#include <array>

#include "engine/render/Texture.h"
#include "game/battle/controls/ControlButton.h"

namespace game {

// What a hand's attack button shows.
enum class HandDisplay { FIST, GUN, SWORD };

// The button of one hand. It looks like what the hand holds, and a drag that starts on it steers the aim.
class ControlButtonAttack : public ControlButton {
public:
    // A finger came down on an attack button: until it comes up, its drag steers the aim.
    static inline Signal<> aimTaken;

    void Bind(Fields& fields) override;

    void Prepare(bool tweenStart, float delayTime, Mode mode) override;

    // It counts from the next Prepare. A weapon's own picture, if any, takes the place of its family's.
    void SetDisplayType(HandDisplay type, TexturePtr weaponPicture = nullptr) {
        displayType = type;
        ownPicture = std::move(weaponPicture);
    }

private:
    struct Look {
        void Bind(Fields& fields);

        TexturePtr picture;
        Color color;
    };

    void OnDown() override;

    std::array<Look, 3> looks; // Of a fist, a gun and a sword.
    HandDisplay displayType{};
    TexturePtr ownPicture;
};

} // namespace game
