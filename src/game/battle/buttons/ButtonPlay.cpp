/*
 * A press plays the click, sends the button away, then raises its own `pressed` before the game
 * loop's `playPressed`.
 */
#include "game/battle/buttons/ButtonPlay.h"

#include "game/core/GameLoop.h"
#include "game/core/sound/SoundPlayer.h"

namespace game {

void ButtonPlay::Init() {
    inst = this;
    InitButton();
}

void ButtonPlay::OnPressed() {
    SoundPlayer::inst()->PlayButtonClick();
    Hide();
    pressed.Raise();
    GameLoop::playPressed.Raise();
}

} // namespace game
