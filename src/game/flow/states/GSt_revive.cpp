/*
 * Mends the player where the fight was lost, then runs a lead-in that hands the game over to the
 * active state. Apply does at once what the waiting needs; the routine spaces out the rest: the
 * announcement at 1.5 s, the controls, health bar and enemy's tease at 1.9 s, the fight at 2.5 s.
 */
#include "game/flow/states/GSt_revive.h"

#include "game/battle/banners/GUImessage.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/effects/ReviveParticles.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/tween/TweenController.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GSt_active.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/ui/currency/EarnedText.h"

namespace game {

PerRun<GSt_revive> GSt_revive::inst;

void GSt_revive::Apply() {
    PlayerPrefsController::SetPlayerRobotIsDamaged(false);
    GUImessage::inst->CancelRemote();

    PlayerController::inst->Revive();
    ObservableParent::inst->OnRevive();

    ReviveParticles::inst->Play();

    EarnedText::inst->Hide();
    TweenController::inst->StartRoutine(LeadIn());
    SoundPlayer::inst()->PlayRevive();
}

Routine GSt_revive::LeadIn() {
    co_await Seconds(1.5f);
    AnnounceFight();
    ReviveParticles::inst->Stop();

    co_await Seconds(0.4f);
    ControlButtonsController::inst->OnGoActive(PlayerController::inst->ButtonsLayout());
    ShowHud();
    EnemyController::inst->Tease();

    co_await Seconds(0.6f);
    // The flag is up only around this call, so it has to be read while the active state is being
    // entered. Anything that looks after SetGameState has returned finds false.
    revive = true;
    GameManager::inst->SetGameState(GSt_active::inst);
    revive = false;
    EnemyController::inst->SetBehaviourAllowed(true);
}

} // namespace game
