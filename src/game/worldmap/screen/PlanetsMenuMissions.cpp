/*
 * Takes a map mission from its start through the fight to the payout and the celebration on the
 * map. PrepareMission passes the card's mission to the boost, enemy and background controllers and
 * raises `missionStarted`; the handlers for a win, a loss and the next button act only while that
 * flag is up. A win is saved to the preferences and read back by CheckLastCompleteMission, so the
 * celebration works from the saved record and not from `currentMission`. While it plays,
 * `missionsAnimationActive` stays up, and a needed new pack sends the ending through a second
 * round before the flag comes down.
 */
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/currency/EarnedMedalsEffect.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/publishing/GameCtrl.h"
#include "game/pvp/tournament/MedalTournament.h"
#include "game/pvp/tournament/Tournament_MainButton.h"
#include "game/ui/banners/AreaClearedFX.h"
#include "game/worldmap/boost/CoreBoostedLvlController.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/Income_planetPoints.h"
#include "game/worldmap/screen/NewEnemyFX.h"
#include "game/worldmap/screen/NextWorldHintPP.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {
namespace {

constexpr float NEW_PACK_DELAY = 0.4f;

// A saved record is celebrated only with a positive reward and a marker from 0 up to, but not
// including, MARKERS_PER_PLANET. Anything else is treated like having no won mission.
bool IsSound(const CompletedMission& won) {
    const int marker = won.mission.pointerID;
    return won.planetPointsReward > 0 && marker >= 0 && marker < mission_rules::MARKERS_PER_PLANET;
}

} // namespace

// `currentMission` must be set before this runs, as it is used without a check.
void PlanetsMenu::PrepareMission() {
    const MissionDescription& mission = currentMission->missionDescription;
    missionStarted = true;
    CoreBoostedLvlController::inst->OnPlanetMissionStarted(mission);
    EnemyController::inst->PrepareForPlanetMission(mission.enemy(),
                                                   {.altered = mission.enemyAltered,
                                                    .level = mission.missionLevel,
                                                    .missionHardType = mission.missionHardType,
                                                    .isWeaken = mission.isWeaken,
                                                    .isCoreBoosted = mission.isCoreBoosted});
    PlayerPrefsController::SetPlanetBGselected(mission.background().tupleID());
    BackgroundController::inst->SetCurrBackground(mission.background());
    BackgroundController::inst->PrepareCurrBackground(false);
    NX::GameCtrl::revice = 0;
}

// The -1 tells a fight that is no mission from a mission that pays 0 coins. `missionStarted` stays
// up, because OnBtnNextPressed still needs it, so one win must make just one call: each further
// one would add the points again.
int PlanetsMenu::OnMissionComplete() {
    if (!missionStarted) {
        return -1;
    }
    const MissionDescription& mission = currentMission->missionDescription;
    CoreBoostedLvlController::inst->OnPlanetMissionComplete(mission);
    PlayerPrefsController::SetLastCompleteMission(mission.id, mission.planetPointsReward, false);
    PlayerPrefsController::AddPlanetPoints(mission.planetPointsReward);
    MedalTournament::inst->CheckStartFinishTournament(true, mission.planetPointsReward);
    MedalTournament::inst->OnMissionEnd(mission.planetPointsReward);
    return mission.coinsReward;
}

void PlanetsMenu::OnMissionFail() {
    if (missionStarted) {
        MissionDescription& mission = currentMission->missionDescription;
        PlayerPrefsController::AddPlanetMissionAttempts(mission.id, mission.attempts);
    }
}

void PlanetsMenu::OnBtnNextPressed() {
    // The flag is lowered as it is read, so a second press shows no second reward.
    if (std::exchange(missionStarted, false)) {
        income_planetPoints->ShowReward(currentMission->missionDescription.planetPointsReward);
    }
}

// The tournament may offer itself once the map is quiet: at once without a won mission, else when its
// celebration is over.
void PlanetsMenu::CheckLastCompleteMission(bool afterShowUp) {
    const std::optional<CompletedMission> won =
        PlayerPrefsController::GetLastCompleteMissionAndPPrewardData();
    if (won && IsSound(*won)) {
        CelebrateMission(*won);
        return;
    }
    // Without `afterShowUp` the markers are simply there, so there is no animation to wait for.
    SetMissionsAnimationActive(planetsSceneController->CheckAndFixMissions(afterShowUp) && afterShowUp);
    // The hint may toggle the planet only when no marker animation is running.
    ShowUpNextWorldHintPP(!missionsAnimationActive);
    StartRoutine(CheckShowTournamentWindowCRT());
}

// While a tournament runs, about half the medals fly to its button; the rest go to the next world's bar.
EarnedMedalsEffect::Landing PlanetsMenu::MedalsLanding() {
    // `target` is a function, so the tournament's state and the positions are read when it is
    // called, not when the Landing is built.
    return {.target =
                [] {
                    if (MedalTournament::inst->Table().State() == TournamentState::ACTIVE &&
                        Tournament_MainButton::inst->IsShown() && Tween::RandomBoolean()) {
                        return Tournament_MainButton::inst->Owner().Position();
                    }
                    return NextWorldHintPP::inst->rt_medal().Position();
                },
            .counted = [](int counted) { NextWorldHintPP::inst->UpdateText(counted, true); }};
}

void PlanetsMenu::CelebrateMission(const CompletedMission& won) {
    // Raised before the effect starts, since the effect's callback is what lowers it again.
    SetMissionsAnimationActive(true);
    // The callback reads `needNewMissionsPack`, so it relies on coming after this assignment.
    needNewMissionsPack = planetsSceneController->CheckStartLastCompleteMissionFX(
        won.mission, [this] { OnLastMissionAnimationComplete(); });
    // The total already holds the reward. With 120 points and a reward of 30 the bar starts at 90
    // and the effect gets 90 and 30. With only 20 points left it starts at 0 and the effect gets
    // 20, never a negative start.
    const int pointsBefore = std::max(PlayerPrefsController::planetPoints - won.planetPointsReward, 0);
    ShowUpNextWorldHintPP(!needNewMissionsPack, pointsBefore);
    EarnedMedalsEffect::inst->Play(pointsBefore, PlayerPrefsController::planetPoints - pointsBefore, {},
                                   MedalsLanding());
}

// The collider follows the flag, and each switch to active also starts the time limit.
void PlanetsMenu::SetMissionsAnimationActive(bool isActive) {
    missionsAnimationActive = isActive;
    go_earnedPPfx_collider->SetActive(isActive);
    if (isActive) {
        tweenAnimationLimit.Start();
    }
}

// With a new pack this runs twice. The first call starts the pack and leaves the animation flag
// up; EndNewPackCRT then clears `needNewMissionsPack` and calls again, which takes the finishing
// path below.
void PlanetsMenu::OnLastMissionAnimationComplete() {
    if (needNewMissionsPack) {
        StartRoutine(StartNewPackCRT());
        return;
    }
    SetMissionsAnimationActive(false);
    // Asked only after the flag has come down, since CanClick wants nothing under way.
    if (CanClick()) {
        StartRoutine(CheckShowTournamentWindowCRT());
    }
    if (nextWorldHintPP->CanShowNextLockedPlanet()) {
        StartRoutine(nextWorldHintPP->WaitAndToggleToLockedPlanetCRT());
    }
}

Routine PlanetsMenu::StartNewPackCRT() {
    co_await Seconds(NEW_PACK_DELAY);
    // The pack's effect starts first, and its result is what the banner is played with.
    areaClearedFX->Play(planetsSceneController->StartNewMissionsPackFX());
}

void PlanetsMenu::PlayNewEnemyFX() {
    newEnemyFX->Play();
}

void PlanetsMenu::OnNewMissionPackAnimationComplete(float delay) {
    StartRoutine(EndNewPackCRT(delay));
}

Routine PlanetsMenu::EndNewPackCRT(float delay) {
    co_await Seconds(delay);
    // Must be cleared before the call, or the call would start the pack once more, round and
    // round.
    needNewMissionsPack = false;
    OnLastMissionAnimationComplete();
}

} // namespace game
