#include "game/core/states/GSt_cleanup.h"

#include "game/battle/spectators/StickmenController.h"
#include "game/core/GameManager.h"
#include "game/core/states/GSt_prepare.h"
#include "game/enemy/EnemyController.h"

namespace game {
namespace {

Routine ClearArena() {
    // TODO(battle): DarkenScreen::Disable

    // TODO(player): PlayerController::Disable

    EnemyController::inst->Disable();

    StickmenController::inst->Disable();

    co_await Seconds(0.1f);
    GameManager::inst->SetGameState(GSt_prepare::inst);
    // TODO(battle): LoadScreen::Hide over 1 s
}

} // namespace

PerRun<GSt_cleanup> GSt_cleanup::inst;

void GSt_cleanup::Apply() {
    ClearInputSlots();
    // TODO(battle): call this from LoadScreen::Show, over 0.667 s
    GameManager::inst->StartRoutine(ClearArena());
}

} // namespace game
