#pragma once

#include "engine/audio/AudioClip.h"
#include "game/battle/currency/EarnedMedalsEffect.h"
#include "game/core/FlowChecker.h"
#include "game/core/Poll.h"
#include "game/core/tween/TweenValue.h"
#include "game/menus/tab_bar/MM_Btn_Missions.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class AreaClearedFX;
class EnemyWeaken_main;
class Income_planetPoints;
class MissionBtnsWrapper;
class MissionPointer;
class NewEnemyFX;
class NextWorldHintPP;
class PlanetMissionScreen;
class PlanetSwipe;
class PlanetsSceneController;
class UnlockRewards;
class WhiteFlash;
struct CompletedMission;

// The planets screen, and the course of a mission around it: chosen on the card, started, paid when won, and
// celebrated on the way back. Its own node is always active; `screen` is what comes and goes.
class PlanetsMenu : public Component {
public:
    static inline Ref<PlanetsMenu> inst;

    static constexpr int FIRST_LEVEL = 3;

    // Whether fights are chosen on the map yet.
    static bool IsAvailable();
    // Where earned medals fly, and the bar that counts them.
    static EarnedMedalsEffect::Landing MedalsLanding();

    void Bind(Fields& fields) override;
    void Init();

    // Opening and closing: PlanetsMenu.cpp.

    const FlowChecker& flowChecker() const { return flow; }
    // Shown, and with nothing under way. Every action of the player asks this first.
    bool CanClick() const;

    bool ShowUp();
    // With `full` it opens at once; without, it only refreshes.
    void ToggleOn(bool full);
    // With `startMission`, the fight on the card follows.
    bool HideDown(bool startMission);
    // Closes at once, and leaves the camera where it is.
    void Deact();

    // What the player does.

    void OnMissionClicked(MissionPointer& pointer);
    void OnPlanetUnlockClicked();
    // After a turn of the ring, whoever asked for it.
    void OnScreenTapOrSwipe();
    // The bar grows from `pointsBefore`, unless that is negative.
    void ShowUpNextWorldHintPP(bool togglePlanet, int pointsBefore = -1);
    // The blast of a weakening: sound, flash and shake.
    void PlayWeakenHit();

    Routine TryToShowIAPpromosCRT();

    // The fight and its aftermath: PlanetsMenuMissions.cpp. These do nothing after a fight that is no
    // mission.

    // Returns the mission's coins, or -1.
    int OnMissionComplete();
    void OnMissionFail();
    void OnBtnNextPressed();

    // From a planet that turns to a new pack.
    void PlayNewEnemyFX();
    void OnNewMissionPackAnimationComplete(float delay);

private:
    // What the missions tab sees of the map.
    class Tab final : public MM_Btn_Missions::Map {
    public:
        explicit Tab(PlanetsMenu& menu) : menu(menu) {}

        bool CanShowUp() const override { return menu.flowChecker().IsOff(); }
        bool CanHideDown() const override { return menu.CanClick(); }
        void ShowUp() override { menu.ShowUp(); }
        void HideDown() override { menu.HideDown(false); }
        bool IsAvailable() const override { return PlanetsMenu::IsAvailable(); }
        bool IsReached() const override;
        void ToggleOn() override { menu.ToggleOn(true); }
        bool HasBoostedMission() const override;
        bool CanUnlockPlanet() const override;

    private:
        PlanetsMenu& menu;
    };

    void Update() override;

    void HideParts();
    void EndTransition();
    Routine CheckShowTournamentWindowCRT();

    void PrepareMission();
    void CheckLastCompleteMission(bool afterShowUp);
    void CelebrateMission(const CompletedMission& won);
    void SetMissionsAnimationActive(bool isActive);
    void OnLastMissionAnimationComplete();
    Routine StartNewPackCRT();
    Routine EndNewPackCRT(float delay);

    Tab tab{*this};
    Ref<Node> screen;
    Ref<PlanetsSceneController> planetsSceneController;
    Ref<PlanetSwipe> planetSwipe;
    Ref<MissionBtnsWrapper> missionBtnsWrapper;
    Ref<PlanetMissionScreen> missionScreen;
    Ref<NextWorldHintPP> nextWorldHintPP;
    Ref<EnemyWeaken_main> enemyWeaken_main;
    Ref<Income_planetPoints> income_planetPoints;
    Ref<UnlockRewards> unlockRewards;
    Ref<AreaClearedFX> areaClearedFX;
    Ref<NewEnemyFX> newEnemyFX;
    Ref<WhiteFlash> almostWhiteScreen;
    Ref<Node> go_earnedPPfx_collider;
    Ref<ParticleSystem> unlockPE;
    AudioClip planetUnlock;

    FlowChecker flow;
    Ref<MissionPointer> currentMission; // On the card, or being fought.
    bool missionStarted = false;
    bool missionsAnimationActive = false;
    bool needNewMissionsPack = false;
    bool somePlanetButtonsAlreadyPressed = false;
    Poll vipPoll{10};
    TweenValue tweenShowHide{1};
    TweenValue tweenAnimationLimit{6}; // Whatever happens, the screen does not stay blocked for longer.
};

} // namespace game
