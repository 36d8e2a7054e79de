/*
 * Starts the menu music and enters prepare from within its own Apply, which works because
 * SetGameState records a state before applying it.
 */
#include "game/flow/states/GSt_init.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GSt_prepare.h"

namespace game {

PerRun<GSt_init> GSt_init::inst;

void GSt_init::Apply() {
    SoundPlayer::inst()->PlayMusic_menu(true, true);
    VibrationUnit::Vibrate(1);
    GameManager::inst->SetGameState(GSt_prepare::inst);
}

} // namespace game
