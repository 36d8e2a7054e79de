/*
 * Shows on a locked planet either the price or an unlock prompt, depending on whether PlanetScene
 * calls it affordable. Init stores the planet and must come first, then Prepare refreshes the
 * texts and Show makes the badge visible. Three looping effects run only while the planet is
 * affordable, and hiding shrinks the badge before it is switched off.
 */
#include "game/worldmap/planets/PlanetLock.h"

#include "engine/ui/Text.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/NextWorldHintPP.h"

namespace game {
namespace {

constexpr float ROCK_DEGREES = 16.5f;
constexpr float PROMPT_GROWTH = 0.06f;
constexpr float BOX_SCALE = 1.5f;
constexpr float BOX_GROWTH = 0.15f;

} // namespace

void PlanetLock::Bind(Fields& fields) {
    fields.Required("trans_fxWrapper", trans_fxWrapper);
    fields.Required("go_pricePP", go_pricePP);
    fields.Required("text_price", text_price);
    fields.Required("text_has", text_has);
    fields.Required("go_tapToUnlockTxt", go_tapToUnlockTxt);
    fields.Required("go_notificationUnlock", go_notificationUnlock);
    fields.Required("trans_lootBox", trans_lootBox);
    fields.Required("curve_notification", curve_notification);
    fields.Optional("lootBoxForUnlock_type", boxType);
    fields.Optional("lootBoxForUnlock_quantity", boxQuantity);
}

void PlanetLock::Init(const PlanetScene& planet) {
    planetScene = &planet;
    text_price->SetText(fmt::format("/{}", planet.costPlanetPointsToUnlock()));
    // The authored scale is the base for PulsePrompt, so it is read before the first pulse changes
    // it.
    tapToUnlockTxt_stdScale = go_tapToUnlockTxt->LocalScale();
    tween_hide.onComplete = [this] {
        StopFX();
        Owner().SetActive(false);
    };
    Owner().SetActive(false);
}

void PlanetLock::Prepare(bool onPrepare) {
    const bool isAffordable = planetScene->IsAffordable();
    go_tapToUnlockTxt->SetActive(isAffordable);
    go_notificationUnlock->SetActive(isAffordable);
    go_pricePP->SetActive(!isAffordable);
    text_has->SetText(NextWorldHintPP::GetFormattedText(-1));
    if (onPrepare) {
        Owner().SetActive(false);
    } else if (Owner().IsActiveSelf()) {
        CheckStartFX();
    }
}

void PlanetLock::Show() {
    // A hide still under way would shrink the badge again and switch it off on completion. The
    // scale is reset below because that hide may have left it partly shrunk.
    tween_hide.Break();
    Owner().SetActive(true);
    Owner().SetLocalScale(1);
    // Comes after the badge is active, since Prepare starts the effects only then.
    Prepare(false);
}

void PlanetLock::CheckStartFX() {
    if (!planetScene->IsAffordable()) {
        StopFX();
        return;
    }
    for (TweenLoop* effect : {&tweenFx_lock, &tweenFx_tapToUnlock, &tweenFx_lootBoxScale}) {
        // Loops already running are left alone, so refreshing the badge does not make them jump
        // back to their start.
        if (!effect->IsActive()) {
            effect->Start();
        }
    }
}

void PlanetLock::StopFX() {
    for (TweenLoop* effect : {&tweenFx_lock, &tweenFx_tapToUnlock, &tweenFx_lootBoxScale}) {
        effect->Break();
        // Breaking a loop leaves its last pose in place. Feeding it 0 brings the prompt back to
        // exactly its authored scale.
        effect->onUpdate(0);
    }
}

void PlanetLock::Rock(float progress) {
    // A curve value of 1 tilts the wrapper by 16.5 degrees, and -1 tilts it as far the other way.
    trans_fxWrapper->SetLocalAngles({0, 0, ROCK_DEGREES * curve_notification.Evaluate(progress)});
}

void PlanetLock::PulsePrompt(float swing) {
    go_tapToUnlockTxt->SetLocalScale(tapToUnlockTxt_stdScale * (1 + PROMPT_GROWTH * swing));
}

void PlanetLock::PulseBox(float progress) {
    trans_lootBox->SetLocalScale(BOX_SCALE + BOX_GROWTH * EquipSlotsController::Bounce(progress));
}

void PlanetLock::LateUpdate() {
    PlanetsSceneController::inst->FaceCamera(Owner());
}

} // namespace game
