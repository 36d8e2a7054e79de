/*
 * Pays for a won fight in two steps. Apply records the win, raises the level and pays a base sum
 * at once, so the coins are already the player's while the win screens play. ShowVictory then
 * waits out the ending and opens a menu. When the player moves on, OnButtonNextPressed adds what a
 * multiplier brought on top of the base and starts the clean-up.
 */
#include "game/flow/states/GSt_lvlComplete.h"

#include "game/battle/banners/GUImessage.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/hud/HUD_HealthBar_new.h"
#include "game/battle/input/InputListener.h"
#include "game/battle/level_end/MenuGamover.h"
#include "game/battle/level_end/MenuGamover_Win.h"
#include "game/battle/spectators/StickmenController.h"
#include "game/core/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/menus/tab_bar/MM_Btn_Missions.h"
#include "game/player/PlayerController.h"
#include "game/player/aim/ObservableParent.h"
#include "game/publishing/PalvexKit.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/ui/effects/WhiteNoise.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {
namespace {

constexpr int MIN_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT = 50;
constexpr int MAX_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT = 200;
constexpr int MIN_GOLDA_FOR_LVL_COMPLETE_DEFAULT = 100;
constexpr int LAST_LEVEL_WITHOUT_MULTIPLIER = 3; // As saved after the win.

// Reports the win to the league or the map, and returns the coins that it pays.
int SettleFight() {
    if (LeagueSeason::pvpBattleStarted) {
        // The league pays by the health the player has left, and receives the same figure as the
        // result of the fight.
        const float health = PlayerController::inst->getHealthPercent();
        PVPscreenMenu::inst->CheckTournamentState(health, -1);
        return GSt_lvlComplete::PvpPayout(health);
    }
    const int reward = PlanetsMenu::inst->OnMissionComplete();
    // A mission that reports no reward still pays 100 coins.
    return reward > 0 ? reward : MIN_GOLDA_FOR_LVL_COMPLETE_DEFAULT;
}

} // namespace

PerRun<GSt_lvlComplete> GSt_lvlComplete::inst;

void GSt_lvlComplete::Apply() {
    // Pointer-up stays, so that a held pointer still releases the aim.
    Action releaseAim = InputListener::inst->MouseUp_delegate;
    ClearInputSlots();
    InputListener::inst->MouseUp_delegate = std::move(releaseAim);

    // The level event and the strengths are recorded before LevelComplete, so that they belong to
    // the level that was fought and not to the next.
    PalvexKit::TrackLevelEvents(PalvexKit::LevelEvents::COMPLETE, PlayerPrefsController::level);
    PlayerPrefsController::TrackLastBattleResult_set(true, MeasureStrengths());
    PlayerPrefsController::LevelComplete();
    // The level has been raised by now, hence the strict comparison: with a grace level of 5,
    // winning level 5 makes it 6 and brings the banner, just as losing level 5 does.
    if (PlayerPrefsController::level > MyFirebaseRemoteConfig::banner_grace_level) {
        ActivateBanner();
    }

    PlayerController::inst->OnEnemyDefeated();

    StickmenController::inst->OnLvlComplete(LeagueSeason::pvpBattleStarted);

    ControlButtonsController::inst->Hide();
    HUD_HealthBar_new::inst->Hide();
    TutorialController::inst->OnFightOver();

    // Stored before ShowVictory starts, which passes it to the win menu, and kept until
    // OnButtonNextPressed subtracts it.
    goldaForLvlComplete_dull = SettleFight();
    PlayerPrefsController::AddGolda(goldaForLvlComplete_dull, false, false);
    GameManager::inst->StartRoutine(ShowVictory());
    WhiteNoise::inst->EnableEffect(false, 1);
}

// Scales evenly from 50 coins at no health to 200 at full health: half the health gives 125. The
// clamp keeps shares outside 0 to 1 within those bounds.
int GSt_lvlComplete::PvpPayout(float healthPercent) {
    return RoundToInt(Lerp<float>(MIN_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT,
                                  MAX_GOLDA_FOR_PVP_BATTLE_COMPLETE_DEFAULT, Clamp01(healthPercent)));
}

Routine GSt_lvlComplete::ShowVictory() {
    co_await Seconds(EnemyController::inst->levelCompleteDelay());

    ObservableParent::inst->OnLvlComplete();
    PlayerController::inst->OnLvlComplete();

    co_await Seconds(1.75f);
    GUImessage::inst->ShowVictory();
    // Winning level 2 leaves level 3 here and shows the plain menu; winning level 3 leaves 4 and
    // shows the one that takes the payout.
    if (PlayerPrefsController::level > LAST_LEVEL_WITHOUT_MULTIPLIER) {
        MenuGamover_Win::inst->ShowUp(goldaForLvlComplete_dull);
    } else {
        MenuGamover::inst->Show(true, true);
    }
}

void GSt_lvlComplete::OnButtonNextPressed(int totalGoldaToAdd) {
    PlanetsMenu::inst->OnBtnNextPressed();
    // Works back to the balance before the win, so it must be read ahead of AddGolda. Say the
    // player had 500 and the base was 100, making 600. A call with 300 gives 500 here and adds the
    // missing 200, for 800 in all. A call with 0 takes the base as the total and adds nothing.
    const int before = PlayerPrefsController::golda - goldaForLvlComplete_dull;
    const int total = totalGoldaToAdd > 0 ? totalGoldaToAdd : goldaForLvlComplete_dull;
    PlayerPrefsController::AddGolda(std::max(total - goldaForLvlComplete_dull, 0), false, true);
    MM_Btn_Missions::inst->CheckAndStartNotif();
    ShowCoinsThenCleanUp(before, total);
}

} // namespace game
