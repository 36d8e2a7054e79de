/*
 * Empties the arena between two fights. Apply lowers the curtain and hands it a callback that
 * starts ClearArena on the manager, which disables the fighters and spectators, waits a moment and
 * moves on to prepare.
 */
#include "game/flow/states/GSt_cleanup.h"

#include "game/battle/effects/DarkenScreen.h"
#include "game/battle/effects/LoadScreen.h"
#include "game/battle/spectators/StickmenController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GSt_prepare.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

Routine ClearArena() {
    DarkenScreen::inst->Disable();

    PlayerController::inst->Disable();

    EnemyController::inst->Disable();

    StickmenController::inst->Disable();

    co_await Seconds(0.1f);
    // Prepare sets up the next arena inside this call, so the curtain is told to lift after that.
    GameManager::inst->SetGameState(GSt_prepare::inst);
    LoadScreen::inst->Hide(nullptr, 1);
}

} // namespace

PerRun<GSt_cleanup> GSt_cleanup::inst;

void GSt_cleanup::Apply() {
    ClearInputSlots();
    LoadScreen::inst->Show([] { GameManager::inst->StartRoutine(ClearArena()); }, 0.667f);
    SoundPlayer::inst()->PlayMusic_menu(false, true);
}

} // namespace game
