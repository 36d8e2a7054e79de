#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"

namespace game {

// The game's button. Besides the click it reports the moments of the press and the release, with where
// on the screen they happened.
class MyButton : public Button {
public:
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;

    Action onDown;
    Action onUp;
    Vec2 lastPos_down;
    Vec2 lastPos_up;
};

} // namespace game
