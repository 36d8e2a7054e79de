/*
 * Shows one of three things on a mission's card: the finished mark, the offer to weaken for a
 * video, or nothing. A press goes to EnemyWeaken_main, which calls back once the video has been
 * watched; the offer then shrinks while the projectile flies, and its landing brings the mark.
 * Init sets the handlers and clears the card, so it has to come before TryToShowUp.
 */
#include "game/worldmap/weaken/EnemyWeaken.h"

#include "engine/ui/Image.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/worldmap/screen/PlanetMissionScreen.h"
#include "game/worldmap/weaken/EnemyWeaken_main.h"
#include "game/worldmap/weaken/WeakenProjectile.h"

namespace game {
namespace {

constexpr float SHOW_DELAY = 0.22f;
constexpr float SHOW_TIME = 0.35f;
constexpr float HIDE_TIME = 0.15f;
constexpr float FLIGHT_TIME = 0.45f;
constexpr float ADS_SWING = 8;
constexpr float SHIELD_FROM = -13;
constexpr float SHIELD_TO = -7;

} // namespace

void EnemyWeaken::Bind(Fields& fields) {
    fields.Required("go_enemyNotWeaken", offer.node);
    fields.Required("button", button);
    fields.Required("rt_sight", rt_sight);
    fields.Required("rt_adsImg", rt_adsImg);
    fields.Required("rt_shieldPart", rt_shieldPart);
    fields.Required("go_enemyWeakenOk", go_enemyWeakenOk);
    fields.Required("weakenOkFlare", weakenOkFlare);
    fields.Required("projectile", projectile);
    fields.Required("launchPos", launchPos);
}

void EnemyWeaken::Init() {
    button->onClick = [this] { OnPressed(); };
    // The loop begins with its delay, so the image rests before its first swing.
    tween_adsImgFX.startState = Tween::State::DELAY;
    tween_adsImgFX.onUpdate = [this](float v) {
        rt_adsImg->SetLocalAngles({0, 0, ADS_SWING * EquipSlotsController::Bounce(v)});
    };
    tween_shieldPartFX.onUpdate = [this](float v) {
        rt_shieldPart->SetLocalAngles({0, 0, Lerp(SHIELD_FROM, SHIELD_TO, v)});
    };
    // The flare's alpha is 0 at both ends of a cycle, so the jump to a new angle is not seen.
    tween_enemyWeakenOkFX.onRepeat = [this] {
        weakenOkFlare->Owner().SetLocalAngles({0, 0, Random::Effects().Range(0.0f, 360.0f)});
    };
    Deact();
}

// Clearing first removes the offer, projectile or mark left from the mission shown before.
void EnemyWeaken::TryToShowUp(bool enemyIsAlreadyWeaken) {
    Deact();
    if (enemyIsAlreadyWeaken) {
        ShowMark();
    } else if (!EnemyWeaken_main::inst->IsCoolingDown() && EnemyWeaken_main::IsVideoReady()) {
        // OnVideoWatched disables the button, so each new offer has to enable it again.
        button->SetEnabled(true);
        tween_adsImgFX.Start();
        tween_shieldPartFX.Start();
        // Sets the scale to 0 right away; otherwise the offer could be seen at its old size during
        // the show delay.
        GrowOffer(0);
        offer.Show(SHOW_TIME, {}, SHOW_DELAY);
    }
}

void EnemyWeaken::Deact() {
    HideOffer();
    projectile->Deact();
    tween_enemyWeakenOkFX.Break();
    go_enemyWeakenOk->SetActive(false);
}

void EnemyWeaken::HideOffer() {
    offer.Deact();
    tween_adsImgFX.Break();
    tween_shieldPartFX.Break();
}

void EnemyWeaken::ShowMark() {
    HideOffer();
    go_enemyWeakenOk->SetActive(true);
    tween_enemyWeakenOkFX.Start();
}

void EnemyWeaken::OnPressed() {
    EnemyWeaken_main::inst->WeakenForVideo([this] { OnVideoWatched(); });
}

// The mission screen learns of the weakening before the flight; only the mark and the colour wait
// for the landing.
void EnemyWeaken::OnVideoWatched() {
    PlanetMissionScreen::inst->OnEnemyWeaken();
    // Keeps a second press from asking for another video while the offer shrinks.
    button->SetEnabled(false);
    offer.Hide(HIDE_TIME);
    projectile->Launch(*launchPos, FLIGHT_TIME, [this] {
        ShowMark();
        PlanetMissionScreen::inst->OnEnemyWeaken_SetColor();
    });
}

void EnemyWeaken::GrowOffer(float progress) {
    // OutBack runs a little past 1, so the offer swells beyond full size before it settles, while
    // the sight makes one full turn.
    offer.node->SetLocalScale(Easing::OutBack(progress));
    rt_sight->SetLocalAngles({0, 0, 360 * Easing::InOutQuad(progress)});
}

void EnemyWeaken::Flare(float progress) {
    weakenOkFlare->SetAlpha(Easing::InOutQuad(2 * std::min(progress, 1 - progress)));
}

} // namespace game
