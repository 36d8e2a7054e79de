/*
 * Moves one aura and countdown between markers, following the boost that core_boost keeps in the
 * save. TryToShowUp offers a marker's mission and, if it is the boosted one, attaches the object
 * there; Update refreshes the countdown until Expire. The fight callbacks set STARTED and close
 * the boost on completion or when cores are collected. Init has to run first, as it sets inst and
 * the subscription.
 */
#include "game/worldmap/boost/CoreBoostedLvlController.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "game/battle/currency/CoreItemsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/values/ClockText.h"
#include "game/menus/tab_bar/MM_Btn_Missions.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/worldmap/boost/CoreBoostSchedule.h"
#include "game/worldmap/missions/MissionPointer.h"
#include "game/worldmap/screen/PlanetMissionScreen.h"

namespace game {
namespace {

constexpr float SQUASH = 0.3f;

bool IsIn(CoreBoostedState state) {
    return PlayerPrefsController::GetCoreBoostedLvlCurrState() == state;
}

} // namespace

void CoreBoostedLvlController::Bind(Fields& fields) {
    fields.Required("pe_showUp", pe_showUp);
    fields.Required("pe_aura", pe_aura);
    fields.Required("go_timerParent", go_timerParent);
    fields.Required("text_timer", text_timer);
}

void CoreBoostedLvlController::Init() {
    inst = this;
    boostedCores =
        CoreItemsController::boostedCoresCollected.Subscribe([this] { OnCoresCollectedInBattle(); });
    Deact();
}

void CoreBoostedLvlController::Deact() {
    // mPointer is left set, so that IsBoosted can still match the mission after its marker has let
    // go of the aura.
    isActive = false;
    tween_toggleFx.Break();
    Owner().SetActive(false);
}

void CoreBoostedLvlController::TryToShowUp(MissionPointer& pointer) {
    if (isActive || !core_boost::Offer(pointer.missionDescription.id)) {
        return;
    }
    // Set before MarkMission, which reads the marker through it.
    mPointer = &pointer;
    isActive = true;
    pointer.Attach(Owner());
    Owner().SetActive(true);
    pe_aura->Play();
    MarkMission(true);
    UpdateCountdown();
    SoundPlayer::inst()->PlayCoriumSound();
}

void CoreBoostedLvlController::TryToHideDown(const MissionPointer& pointer) {
    // Also once the boost has expired, when the squash may still be running.
    if (Owner().IsInside(pointer.Owner())) {
        Deact();
    }
}

void CoreBoostedLvlController::MarkMission(bool isBoosted) {
    // Goes first, since SetColor picks the colours by this flag.
    mPointer->missionDescription.isCoreBoosted = isBoosted;
    mPointer->SetColor();
    PlanetMissionScreen::inst->OnCoreBoostedLvlToggled(*mPointer);
    MM_Btn_Missions::inst->CheckAndStartNotif_CoreBoostedLvl(isBoosted);

    go_timerParent->SetActive(isBoosted);
    pe_showUp->Play();
    // The marker is captured by itself because Expire clears mPointer right after this tween
    // starts. With SQUASH at 0.3, a bounce of 1 takes the marker to 0.7 of its size.
    tween_toggleFx.onUpdate = [marker = mPointer](float v) {
        marker->SetSize(1 - SQUASH * EquipSlotsController::Bounce(v));
    };
    tween_toggleFx.Start();
}

void CoreBoostedLvlController::Update() {
    // In STARTED the countdown stands still, so a window that runs out during the fight doesn't
    // end the boost.
    if (isActive && everySecond.IsDue() && IsIn(CoreBoostedState::PREPARED)) {
        UpdateCountdown();
    }
}

void CoreBoostedLvlController::UpdateCountdown() {
    // The end is read again each time: a clock turned back meanwhile would leave a kept one years ahead.
    const std::optional<DateTime> end = core_boost::WindowEnd();
    const TimeSpan left = end ? *end - WallClock::Now() : TimeSpan();
    if (left > TimeSpan()) {
        text_timer->SetText(MinutesAndSeconds(left));
    } else {
        Expire();
    }
}

void CoreBoostedLvlController::Expire() {
    pe_aura->Stop();
    text_timer->SetText("--:--");
    // Has to come before ScheduleNextMission, which clears mPointer.
    MarkMission(false);
    ScheduleNextMission(PlayerPrefsController::level);
}

bool CoreBoostedLvlController::IsBoosted(const MissionDescription& mission) const {
    // The id names a place on a planet that later packs fill again, so the flag has to agree too.
    return mPointer && mission.isCoreBoosted && mPointer->missionDescription.id == mission.id;
}

void CoreBoostedLvlController::OnPlanetMissionStarted(const MissionDescription& mission) {
    if (IsBoosted(mission)) {
        PlayerPrefsController::SetCoreBoostedLvlCurrState(CoreBoostedState::STARTED, false);
    }
}

void CoreBoostedLvlController::OnPlanetMissionComplete(const MissionDescription& mission) {
    // Once cores were collected mPointer is null, so IsBoosted fails and the next level isn't
    // drawn twice.
    if (IsBoosted(mission) && IsIn(CoreBoostedState::STARTED)) {
        ScheduleNextMission(PlayerPrefsController::level);
    }
}

void CoreBoostedLvlController::OnCoresCollectedInBattle() {
    // As if the fight were won already.
    ScheduleNextMission(PlayerPrefsController::level + 1);
}

void CoreBoostedLvlController::ScheduleNextMission(int lvlToCountFrom) {
    mPointer = nullptr;
    isActive = false;
    core_boost::ScheduleNextMission(lvlToCountFrom);
}

bool CoreBoostedLvlController::IsAvailable_checkStartNotif() {
    return core_boost::IsAvailable();
}

} // namespace game
