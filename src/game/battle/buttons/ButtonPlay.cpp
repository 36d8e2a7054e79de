#include "game/battle/buttons/ButtonPlay.h"

#include "game/core/GameLoop.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/menus/tab_bar/NewMainMenu.h"

namespace game {

void ButtonPlay::Init() {
    inst = this;
    InitButton();
}

void ButtonPlay::OnPressed() {
    SoundPlayer::inst->PlayButtonClick();
    Hide();
    NewMainMenu::inst->HideDown();
    GameLoop::playPressed.Raise();
}

} // namespace game
