/*
 * Shows the player's planet points as a share of the next locked planet's price. ShowUp sets the
 * bar to an earlier amount, and once the panel has opened, OnShown either fills it to the total or
 * celebrates at once. A fill that ends at the price lights the notification and may turn the ring
 * after a short wait. An unlock swaps the planet and starts the bar again from full.
 */
#include "game/worldmap/screen/NextWorldHintPP.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/core/tween/TweenController.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/ui/currency/CompactAmount.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/PlanetsMenu.h"

namespace game {
namespace {

constexpr float SHOW_TIME = 0.33f;
constexpr float HIDE_TIME = 0.25f;
constexpr float TURN_DELAY = 0.6f;
constexpr float MEDAL_STRETCH = 0.35f;

int OrTotal(int amount) {
    // Zero is a real amount here: -1 gives the total, 0 gives 0.
    return amount < 0 ? *PlayerPrefsController::planetPoints : amount;
}

} // namespace

std::string NextWorldHintPP::GetFormattedText(int amount) {
    return CompactAmount(OrTotal(amount));
}

void NextWorldHintPP::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("go_headerNextWorld", go_headerNextWorld);
    fields.Required("fill", fill);
    fields.Required("go_ppAmount", go_ppAmount);
    fields.Required("txt_price", txt_price);
    fields.Required("txt_has", txt_has);
    fields.Required("txt_has_only", txt_has_only);
    fields.Required("pe_full", pe_full);
    fields.Required("rt_medal", medal);
    fields.Required("go_notification", go_notification);
    fields.Required("posY_hidden", posY_hidden);
    fields.Optional("fillUpDelay", fillUpDelay);
}

void NextWorldHintPP::Init() {
    inst = this;
    // Read while the node still stands where the layout put it, since Place overwrites the
    // position.
    posY_shown = Owner().AnchoredPosition().y;
    ppAmount_unsync = PlayerPrefsController::planetPoints;
    button->onClick = [this] { OnPressed(); };
    panel.onShown = [this] { OnShown(); };
    tween_fillUp.onComplete = [this] { OnFilledUp(); };
    panel.Deact();
}

void NextWorldHintPP::ShowUp(PlanetScene* planet, bool togglePlanet, int pointsBefore) {
    // A call while the bar is up changes nothing, so a running fill and its pending turn of the
    // ring survive it.
    if (panel.IsOnOrShowing()) {
        return;
    }
    const int before = OrTotal(pointsBefore);
    togglePlanetAfterFillUpFX = togglePlanet;
    // With 40 points before, a total of 100 and a price of 80, the bar opens at 0.5 with no
    // notification, then fills to 1 and lights it.
    useFillUp = before != PlayerPrefsController::planetPoints;
    SetPlanet(planet);
    UpdateText(before, false);
    fill->SetAmount(ShareOf(before));
    go_notification->SetActive(!useFillUp && IsPriceReached());
    // UpdateText has just set this to the earlier amount. From here on price checks go by the
    // total, though the text still shows the earlier number.
    ppAmount_unsync = PlayerPrefsController::planetPoints;

    pe_full->Stop();
    tween_showHeader.Break();
    tween_medalFX.Break();
    // Hiding shrinks the whole bar and showing only moves it, so without this reset it would come
    // back at the scale the last hide left.
    Owner().SetLocalScale(1);
    medal->SetLocalScale(1);
    go_headerNextWorld->SetLocalScale(0);
    panel.Show(SHOW_TIME, Easing::OutBack);
}

void NextWorldHintPP::HideDown() {
    if (panel.IsOnOrShowing()) {
        tween_fillUp.Break();
        panel.Hide(HIDE_TIME);
    }
}

// It drops in, but shrinks away.
void NextWorldHintPP::Place(float shown) {
    if (panel.IsHiding()) {
        Owner().SetLocalScale(shown);
    } else {
        Owner().SetAnchoredPosition({0, Lerp(posY_hidden, posY_shown, shown)});
    }
}

void NextWorldHintPP::OnShown() {
    if (useFillUp) {
        FillUp(fillUpDelay);
    } else if (IsPriceReached()) {
        Celebrate();
    }
    tween_showHeader.Start();
}

void NextWorldHintPP::SetPlanet(PlanetScene* planet) {
    planetToUnlock = planet;
    go_headerNextWorld->SetActive(planet != nullptr);
    go_ppAmount->SetActive(planet != nullptr);
    txt_has_only->Owner().SetActive(planet == nullptr);
    if (planet) {
        txt_price->SetText(std::to_string(planet->costPlanetPointsToUnlock()));
    }
}

float NextWorldHintPP::ShareOf(int amount) const {
    if (!planetToUnlock) {
        // With no planet left to unlock the bar stands full.
        return 1;
    }
    // The casts keep the fraction, as 40 / 80 in integers would be 0. Points beyond the price are
    // cut to 1.
    return Clamp01(static_cast<float>(amount) /
                   static_cast<float>(planetToUnlock->costPlanetPointsToUnlock()));
}

bool NextWorldHintPP::IsPriceReached() const {
    return planetToUnlock && ppAmount_unsync >= planetToUnlock->costPlanetPointsToUnlock();
}

void NextWorldHintPP::UpdateText(int amount, bool withFX) {
    ppAmount_unsync = amount;
    txt_has->SetText(GetFormattedText(amount));
    txt_has_only->SetText(GetFormattedText(amount));
    // Medals that land in quick succession let the running pulse finish instead of restarting it.
    if (withFX && !tween_medalFX.IsActive()) {
        tween_medalFX.Start();
    }
}

// From where it stands to the player's total, which after an unlock is downwards.
void NextWorldHintPP::FillUp(float delay) {
    // The start is taken now, before the delay, while the target is read anew on each update, so
    // points that change during the fill still count.
    tween_fillUp.onUpdate = [this, from = fill->Amount()](float v) {
        fill->SetAmount(Lerp(from, ShareOf(PlayerPrefsController::planetPoints), v));
    };
    tween_fillUp.Start(delay);
}

// The map is put as a tap would leave it, so that an open card does not hide the planet now in reach.
void NextWorldHintPP::OnFilledUp() {
    ppAmount_unsync = PlayerPrefsController::planetPoints;
    if (!IsPriceReached()) {
        return;
    }
    go_notification->SetActive(true);
    if (togglePlanetAfterFillUpFX) {
        // The routine waits TURN_DELAY and then checks again, as the ring may have been turned to
        // that planet meanwhile.
        TweenController::inst->StartRoutine(WaitAndToggleToLockedPlanetCRT());
    }
    PlanetsMenu::inst->OnScreenTapOrSwipe();
    pe_full->Play();
}

void NextWorldHintPP::Celebrate() {
    go_notification->SetActive(true);
    pe_full->Play();
}

void NextWorldHintPP::OnPlanetUnlocked(PlanetScene* next) {
    go_notification->SetActive(false);
    pe_full->Stop();
    // A fill still running would go on moving the bar, now measured against the next planet's
    // price.
    tween_fillUp.Break();
    SetPlanet(next);
    // Gives FillUp its starting point: with 30 points and a next price of 120 the bar sinks from 1
    // to 0.25.
    fill->SetAmount(1);
    if (IsPriceReached()) {
        Celebrate();
    } else {
        FillUp(-1);
    }
}

// The turn of the ring clicks.
void NextWorldHintPP::OnPressed() {
    if (panel.IsOn()) {
        TurnToPlanet();
    }
}

bool NextWorldHintPP::CanShowNextLockedPlanet() const {
    return IsPriceReached() && planetToUnlock != &PlanetsSceneController::inst->currPlanet();
}

Routine NextWorldHintPP::WaitAndToggleToLockedPlanetCRT() {
    co_await Seconds(TURN_DELAY);
    if (CanShowNextLockedPlanet()) {
        TurnToPlanet();
    }
}

void NextWorldHintPP::TurnToPlanet() {
    PlanetsSceneController& map = *PlanetsSceneController::inst;
    // The price is not asked for, so a press on the bar also turns to a planet that is still too
    // dear.
    if (PlanetsMenu::inst->CanClick() && planetToUnlock && planetToUnlock != &map.currPlanet()) {
        map.TogglePlanet(*planetToUnlock);
        PlanetsMenu::inst->OnScreenTapOrSwipe();
    }
}

void NextWorldHintPP::PulseMedal(float progress) {
    medal->SetLocalScale({1, 1 + MEDAL_STRETCH * EquipSlotsController::Bounce(progress), 1});
}

} // namespace game
