/*
 * Readies the arena before a fight and leads from the menu into it. Apply sets up the background
 * and the player, then shows either the repair button or the menu, depending on whether this is
 * another try. The play button starts two routines side by side, one for the player and the screen
 * and one for the enemy, and the first ends by entering GSt_active.
 */
#include "game/flow/states/GSt_prepare.h"

#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/buttons/ButtonPlay.h"
#include "game/battle/buttons/ButtonRepair.h"
#include "game/battle/camera/MainCamera.h"
#include "game/battle/controls/ControlButtonsController.h"
#include "game/battle/currency/CoreItemsController.h"
#include "game/battle/effects/AmbientTrails.h"
#include "game/battle/input/InputListener.h"
#include "game/battle/spectators/StickmenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/tween/TweenController.h"
#include "game/enemy/EnemyController.h"
#include "game/flow/GameManager.h"
#include "game/flow/states/GSt_active.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/menus/tab_bar/MM_Btn_Inventory.h"
#include "game/menus/tab_bar/MM_Btn_Missions.h"
#include "game/menus/tab_bar/MM_Btn_PVP.h"
#include "game/menus/tab_bar/NewMainMenu.h"
#include "game/player/PlayerController.h"
#include "game/publishing/GameCtrl.h"
#include "game/pvp/league/PVPscreenMenu.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {
namespace {

constexpr int ALL_TABS_LEVEL = 3;

} // namespace

PerRun<GSt_prepare> GSt_prepare::inst;

void GSt_prepare::Apply() {
    ClearInputSlots();
    const int level = PlayerPrefsController::level;
    // Another try is a damaged robot or a level that has not moved since the last visit. After a
    // win from level 4 to 5 the two differ, and the menu comes up at once. The comparison must
    // come before lastLevel is overwritten.
    retry = PlayerPrefsController::playerRobotIsDamaged || level == lastLevel;
    lastLevel = level;

    if (!PlanetsMenu::IsAvailable()) {
        EnemyController::inst->PrepareDefault();
    }
    BackgroundController& backgrounds = *BackgroundController::inst;
    // Levels before the map opens have no planet to take a background from, so they use the
    // default one.
    backgrounds.SetCurrBackground(level < PlanetsMenu::FIRST_LEVEL
                                      ? backgrounds.GetDefaultBG()
                                      : PlanetsSceneController::inst->GetCurrentBG());
    backgrounds.PrepareCurrBackground(true);

    PlayerController::inst->Prepare();

    // Otherwise the menu that comes up takes the camera where it shows.
    if (retry) {
        MainCamera::inst->Prepare();
        ButtonRepair::inst->Show();
    } else {
        ShowMainMenu();
    }
    CoreItemsController::inst->Preapre();
    AmbientTrails::inst->Play();
}

// Also answers GameLoop::menuAsked, so it can run some time after Apply and reads the level
// afresh. Level 1 has no tab bar, just the play button.
void GSt_prepare::ShowMainMenu() {
    const int level = PlayerPrefsController::level;
    if (level == 1) {
        ButtonPlay::inst->Show();
        MainCamera::inst->Prepare();
    } else {
        ShowTabBar();
    }
    if (level == 2) {
        TutorialController::inst->EnsureBlockIsEquipped();
    }
    Log::Error("LEVEL {}", level);
}

void GSt_prepare::ShowTabBar() {
    // An exact match: on later levels this step is skipped, and the tabs are not enabled here
    // again.
    if (PlayerPrefsController::level == ALL_TABS_LEVEL) {
        MM_Btn_Inventory::inst->SetEnabled(true, true);
        MM_Btn_PVP::inst->SetEnabled(true, true);
    }
    PVPscreenMenu& league = *PVPscreenMenu::inst;
    // The league is brought up to date before it is asked whether it should show itself after the
    // fight.
    league.CheckTournamentState(-1, -1);
    const bool afterLeagueFight = league.CanShowUpAfterBattle();
    // The two buttons have different types, so one is cast to their common base to give the choice
    // a single type.
    MM_Btn& tab = afterLeagueFight ? static_cast<MM_Btn&>(*MM_Btn_PVP::inst) : *MM_Btn_Missions::inst;

    // The promotion waits on the tween host, so that it outlives a tab that is left meanwhile.
    const auto promote = [afterLeagueFight, &league] {
        TweenController::inst->StartRoutine(afterLeagueFight ? league.TryToShowIAPpromosCRT()
                                                             : PlanetsMenu::inst->TryToShowIAPpromosCRT());
    };
    NewMainMenu& menu = *NewMainMenu::inst;
    // On another try the menu opens directly on the tab. Otherwise the tab is selected and the
    // promotion started before the menu appears.
    if (retry) {
        menu.ShowUp(&tab);
        promote();
    } else {
        menu.ToggleMenuElementOn(tab);
        promote();
        menu.ShowUp();
    }
}

void GSt_prepare::OnPlayButtonPressed() {
    InputListener::inst->MouseDown_delegate = nullptr;
    // The statistics count the revives of this fight only; a league or a default fight has no mission
    // that would clear the count of the one before.
    NX::GameCtrl::revice = 0;

    PlayerController::inst->CalculateHealthArmorParams();

    MainCamera::inst->GoFirstPerson();
    StickmenController::inst->Runaway();
    // Both routines count from this moment. The enemy appears at 0.95 seconds, the player goes
    // active at 1.75, the fight is announced at about 2.08, the controls and the HUD follow at
    // 2.48, and the fight begins at 3.08. Changing one wait in GoActiveCoroutine shifts all its
    // later steps, but not the enemy.
    GameManager::inst->StartRoutine(GoActiveCoroutine());
    GameManager::inst->StartRoutine(ShowEnemyCoroutine());
    AmbientTrails::inst->Stop();
    SoundPlayer::inst()->PlayMusic_battle(true);
}

Routine GSt_prepare::GoActiveCoroutine() {
    co_await Seconds(1.75f);
    PlayerController::inst->GoActive();

    co_await Seconds(0.333f);
    AnnounceFight();

    co_await Seconds(0.4f);
    ControlButtonsController::inst->OnGoActive(PlayerController::inst->ButtonsLayout());
    // Follows OnGoActive, so that the tutorial has its say once the buttons have been laid out.
    TutorialController::inst->WithholdControls();
    ShowHud();

    co_await Seconds(0.6f);
    // Pointer input starts steering the aim here, as GSt_active fills the input slots on entry.
    GameManager::inst->SetGameState(GSt_active::inst);
}

Routine GSt_prepare::ShowEnemyCoroutine() {
    co_await Seconds(0.95f);
    EnemyController::inst->Appear();
}

} // namespace game
