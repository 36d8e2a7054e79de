/*
 * Settles a lost fight at once and shows it later. Apply stops the fight's controls, records the
 * loss and informs the tournament, the league and the map, while ShowDefeat waits before it picks
 * a menu. Giving up there leads through OnButtonRetryPressed, which pays the consolation coins and
 * starts the clean-up.
 */
#include "game/flow/states/GSt_levelLost.h"

#include "game/battle/banners/GUImessage.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/hud/HUD_HealthBar_new.h"
#include "game/battle/hud/HealthBar.h"
#include "game/battle/level_end/MenuGamover.h"
#include "game/battle/level_end/Menu_Gamover_Fail.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/menus/shop/IAP_Controller.h"
#include "game/publishing/PalvexKit.h"
#include "game/publishing/ads/AdsController.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {
namespace {

constexpr int GOLDA_FOR_LVL_FAIL = 25;
constexpr int FIRST_LEVEL_WITH_REVIVE = 3;

} // namespace

PerRun<GSt_levelLost> GSt_levelLost::inst;

void GSt_levelLost::Apply() {
    ClearInputSlots();
    EnemyController::inst->OnPlayerDefeated();
    // The routine starts before lastBattleIsPVP is set below. That holds because it reads the flag
    // after its first wait; a read ahead of the wait could see the old value.
    GameManager::inst->StartRoutine(ShowDefeat());
    ControlButtonsController::inst->Hide();
    HUD_HealthBar_new::inst->Hide();
    TutorialController::inst->OnFightOver();

    VibrationUnit::VibrateLevelLost();

    PalvexKit::TrackLevelEvents(PalvexKit::LevelEvents::FAIL, PlayerPrefsController::level);
    PlayerPrefsController::TrackLastBattleResult_set(false, MeasureStrengths());
    // The level has not changed, so the one just lost counts: with a grace level of 5, a loss on
    // level 5 brings the banner.
    if (PlayerPrefsController::level >= MyFirebaseRemoteConfig::banner_grace_level) {
        ActivateBanner();
    }

    MedalTournament::inst->CheckStartFinishTournament(true, -1);
    MedalTournament::inst->OnMissionEnd(-1);
    lastBattleIsPVP = LeagueSeason::pvpBattleStarted;
    // A loss is reported as the enemy's remaining health with a minus sign, so 0.4 becomes -0.4,
    // while a win passes the player's health as it is.
    PVPscreenMenu::inst->CheckTournamentState(-EnemyController::inst->getHealthPercent(), -1);
    PlanetsMenu::inst->OnMissionFail();
    // GSt_prepare reads this mark and offers the repair button in place of the menu.
    PlayerPrefsController::SetPlayerRobotIsDamaged(true);
}

Routine GSt_levelLost::ShowDefeat() {
    co_await Seconds(1.83f);
    GUImessage::inst->ShowDefeat();
    // Reads the flag and clears it in one step. League fights get the plain menu, levels 1 and 2
    // the same menu with its other setting, and later levels the one with the revive.
    if (std::exchange(lastBattleIsPVP, false)) {
        MenuGamover::inst->Show(false, false);
    } else if (PlayerPrefsController::level >= FIRST_LEVEL_WITH_REVIVE) {
        Menu_Gamover_Fail::inst->ShowUp(
            [](Action onClosed) { return IAP_Controller::inst->ShowUp(true, {}, {}, std::move(onClosed)); });
    } else {
        MenuGamover::inst->Show(false, true);
    }
    HealthBar::inst->HideDown(0.5f);
}

void GSt_levelLost::OnButtonRetryPressed() {
    // Taken before the payment, so that the coin display can start from the old balance: with 100
    // coins it is given 100 and 25.
    const int before = PlayerPrefsController::golda;
    PlayerPrefsController::AddGolda(GOLDA_FOR_LVL_FAIL, false, true);
    EnemyController::inst->OnLevelLost();
    ShowCoinsThenCleanUp(before, GOLDA_FOR_LVL_FAIL);
    AdsController::inst->Interstitial_LevelFinished(false);
}

} // namespace game
