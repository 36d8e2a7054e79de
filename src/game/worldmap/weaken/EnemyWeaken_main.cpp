/*
 * Runs the weakening button and the count of uses behind every weakening. The count is saved with
 * each change, and COOLING_DOWN takes its place while the timer runs; when the timer ends, it
 * returns to 0. The button only switches the selection mode, which puts sights on the planet's
 * markers. The weakening itself goes through WeakenForVideo, which runs the caller's action after
 * the video and then counts the use.
 */
#include "game/worldmap/weaken/EnemyWeaken_main.h"

#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/publishing/ads/AD.h"
#include "game/publishing/ads/AdsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/cooldown/OfferCooldownTimer.h"
#include "game/ui/popups/OopsMsg.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/PlanetMissionScreen.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {
namespace {

constexpr const char* VIDEO_POSITION = "level_up_qrtb";
constexpr int USES = MyFirebaseRemoteConfig::enemy_weaken_times;

constexpr float POS_Y_NO_BANNER = -350;
constexpr float POS_Y_BANNER = -264;
constexpr float POS_Y_HIDDEN = -560;
constexpr float SHOW_TIME = 0.25f;
constexpr float HIDE_TIME = 0.16f;
constexpr float NO_VIDEO_TOAST_Y = -400;
constexpr float NO_TARGET_TOAST_Y = -650;

constexpr float CROSSHAIR_SPEED = -10;
constexpr float BOLT_SCALE = 0.94f;
constexpr float BOLT_GROWTH = 0.12f;
constexpr float BOLT_DELAY = 2;
constexpr float ADS_HOP = 7;
constexpr float ADS_DELAY = 4;

// True if at least one marker has an open mission that is not weakened yet; a planet without
// markers gives false.
bool HasUnweakenedMission(const PlanetScene& planet) {
    return std::ranges::any_of(planet.list_pointers(), [](const Ref<MissionPointer>& pointer) {
        return pointer->HasOpenMission() && !pointer->missionDescription.isWeaken;
    });
}

} // namespace

bool EnemyWeaken_main::IsVideoReady() {
    return NX::AD::IsVideoReady(VIDEO_POSITION, nullptr, true);
}

void EnemyWeaken_main::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("cooldownTimer", cooldownTimer);
    fields.Required("rt_crosshair", rt_crosshair);
    fields.Required("rt_bolt", rt_bolt);
    fields.Required("rt_ads", rt_ads);
    fields.Required("text_times", text_times);
    fields.Required("curve_outBack_showHide", curve_outBack_showHide);
}

void EnemyWeaken_main::Init() {
    inst = this;
    // The saved count is held between COOLING_DOWN and USES - 1, so outside the cooldown at least
    // one use is left.
    weaken_times_used_curr =
        std::clamp(PlayerPrefsController::GetWeakenTimesUsedCurr(), COOLING_DOWN, USES - 1);
    button->onClick = [this] { OnPressed(); };
    cooldownTimer->Init([] { return MyFirebaseRemoteConfig::enemy_weaken_cooldown_minutes; });
    // The count is reset first, because PrepareButton prints it.
    cooldownTimer->onDelayEnd = [this] {
        SetTimesUsed(0);
        PrepareButton();
    };
    tween_animateBolt.onUpdate = [this](float v) {
        rt_bolt->SetLocalScale(BOLT_SCALE + BOLT_GROWTH * EquipSlotsController::Bounce(v));
    };
    // `rest` is taken once here, so each hop starts from the same place and the image does not
    // drift.
    tween_animateAds.onUpdate = [this, rest = rt_ads->AnchoredPosition()](float v) {
        rt_ads->SetAnchoredPosition(rest + Vec2(0, ADS_HOP * EquipSlotsController::Bounce(v)));
    };
    panel.onHidden = [this] { Deact(); };
    Deact();
}

void EnemyWeaken_main::ShowUp(float delay) {
    tapToSelect_toggledOn = false;
    // During the cooldown the button is left to the timer, whose `onDelayEnd` does the preparing.
    if (IsCoolingDown()) {
        cooldownTimer->CheckDelay(true);
    } else {
        PrepareButton();
    }
    rt_crosshair->SetLocalAngles({0, 0, Random::Effects().Range(0.0f, 360.0f)});
    // Puts the button at its hidden position before the delay, so it does not wait in view.
    Place(0);
    panel.Show(SHOW_TIME, curve_outBack_showHide, delay);
}

void EnemyWeaken_main::HideDown() {
    // If the panel is still on its way in, the call is put off and made again once it is shown.
    if (!panel.PutOffUntilShown([this] { HideDown(); }) && panel.IsOn()) {
        // The mode has to end before the panel goes, since ToggleTapToSelectMode does nothing on a
        // panel that is off.
        ToggleTapToSelectMode(false, false);
        panel.Hide(HIDE_TIME, Easing::OutQuad);
    }
}

void EnemyWeaken_main::Deact() {
    tween_animateBolt.Break();
    tween_animateAds.Break();
    panel.Deact();
}

void EnemyWeaken_main::Place(float shown) {
    // The banner is asked about at each step, so the top follows it. With a banner, halfway lies
    // at -412, between -560 and -264.
    const float top = AdsController::ReservesBanner() ? POS_Y_BANNER : POS_Y_NO_BANNER;
    Owner().SetAnchoredPosition({0, Lerp(POS_Y_HIDDEN, top, shown)});
}

void EnemyWeaken_main::Update() {
    if (!IsCoolingDown()) {
        rt_crosshair->SetLocalAngles(rt_crosshair->LocalAngles() +
                                     Vec3(0, 0, CROSSHAIR_SPEED * Time::Delta()));
    }
}

void EnemyWeaken_main::OnPressed() {
    if (panel.IsOn() && PlanetsMenu::inst->CanClick()) {
        PlanetMissionScreen::inst->HideDown();
        ToggleTapToSelectMode(!tapToSelect_toggledOn, true);
    }
}

void EnemyWeaken_main::ToggleTapToSelectMode(bool toggleOn, bool btnClick) {
    // Without a change of mode there is no call to the scene and no click sound.
    if (panel.IsOff() || toggleOn == tapToSelect_toggledOn) {
        return;
    }
    // The mode turns on only if the scene reports success, so a planet with no enemy to weaken
    // leaves it off and brings the message. Turning off always ends with false.
    tapToSelect_toggledOn = PlanetsSceneController::inst->ToggleWeakenSights(toggleOn) && toggleOn;
    if (toggleOn && !tapToSelect_toggledOn) {
        OopsMsg::inst->ShowUp("没有敌人可以削弱", OopsMsg::DEFAULT_TIME, NO_TARGET_TOAST_Y);
    }
    if (btnClick) {
        SoundPlayer::inst()->PlayButtonClick();
    }
}

void EnemyWeaken_main::WeakenForVideo(Action weaken) {
    SoundPlayer::inst()->PlayButtonClick();
    if (AdsController::CheckVideoReady(NO_VIDEO_TOAST_Y)) {
        // `weaken` runs first, so what it changes on the missions is in place when OnWeakenUsed
        // looks for any still unweakened.
        NX::AD::OpenVideo(VIDEO_POSITION, [this, weaken = std::move(weaken)] {
            weaken();
            OnWeakenUsed();
        });
    }
}

void EnemyWeaken_main::OnWeakenUsed() {
    // If USES were 3, the count would go 0, 1, 2 and then COOLING_DOWN, as 2 + 1 reaches 3.
    const bool isLast = weaken_times_used_curr + 1 >= USES;
    SetTimesUsed(isLast ? COOLING_DOWN : weaken_times_used_curr + 1);
    // Selecting ends with the round, or earlier when the current planet has no target left.
    if (isLast || !HasUnweakenedMission(PlanetsSceneController::inst->currPlanet())) {
        ToggleTapToSelectMode(false, false);
    }
    if (isLast) {
        cooldownTimer->StartDelay(true);
    } else {
        UpdateTextTimes();
    }
}

void EnemyWeaken_main::SetTimesUsed(int times) {
    weaken_times_used_curr = times;
    PlayerPrefsController::SetWeakenTimesUsedCurr(times);
}

void EnemyWeaken_main::PrepareButton() {
    UpdateTextTimes();
    tween_animateBolt.Start(BOLT_DELAY);
    tween_animateAds.Start(ADS_DELAY);
}

// Only for a count of 0 or more: with USES at 3, COOLING_DOWN would print 4/3. That is why the
// last use starts the timer instead of coming here.
void EnemyWeaken_main::UpdateTextTimes() {
    text_times->SetText(fmt::format("{}/{}", USES - weaken_times_used_curr, USES));
}

} // namespace game
