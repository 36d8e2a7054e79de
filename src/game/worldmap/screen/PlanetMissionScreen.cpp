/*
 * Fills one card from a mission's description and grows it out of that mission's marker. The
 * marker set in PrepareAndShow is what the later steps read, from colours to weakening, so it must
 * be set before them. Leaving a mission, by closing or by changing over, brings its marker's
 * colours up to date first. The camera moves with the card, except when the whole map is closing.
 */
#include "game/worldmap/screen/PlanetMissionScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/enemy/Enemy.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "game/worldmap/screen/TriangleMesh.h"
#include "game/worldmap/weaken/EnemyWeaken.h"
#include "game/worldmap/weaken/EnemyWeaken_main.h"

namespace game {
namespace {

constexpr float SHOW_HIDE_TIME = 0.01f; // For the camera too.
constexpr float PLAY_GROWTH = 0.05f;
constexpr float SHAKE_REACH = 15;

} // namespace

void PlanetMissionScreen::Bind(Fields& fields) {
    fields.Required("btn_play", btn_play);
    fields.Required("btn_bck", btn_bck);
    fields.Required("bg_outline", bg_outline);
    fields.Required("img_bg", img_bg);
    fields.Required("enemyBgMask", enemyBgMask);
    fields.Required("enemyBg", enemyBg);
    fields.Required("enemyFrame", enemyFrame);
    fields.Required("enemyRender", enemyRender);
    fields.Required("text_lvl", text_lvl);
    fields.Required("text_enemyName", text_enemyName);
    fields.Required("text_rewardCoins", text_rewardCoins);
    fields.Required("text_rewardPlanetPoints", text_rewardPlanetPoints);
    fields.Required("missionTrail", missionTrail);
    fields.Required("enemyWeaken", enemyWeaken);
    fields.Required("coreBoostedColors", coreBoostedColors);
    fields.Required("color_bg_cores", color_bg_cores);
}

void PlanetMissionScreen::Init() {
    inst = this;
    // The standard colour and position are taken from the layout here, before a boosted mission
    // recolours the background or Place and Shake move the card.
    color_bg_std = img_bg->GetColor();
    posStd = Owner().AnchoredPosition();
    btn_play->onClick = [this] { OnPlayPressed(); };
    btn_bck->onClick = [this] { OnBackPressed(); };
    tween_btnPlayScale.onUpdate = [this](float v) { btn_play->Owner().SetLocalScale(1 + PLAY_GROWTH * v); };
    panel.onHidden = [this] {
        tween_btnPlayScale.Break();
        enemyWeaken->Deact();
    };
    enemyWeaken->Init();
    panel.Deact();
}

bool PlanetMissionScreen::PrepareAndShow(MissionPointer& pointer) {
    // A closed card moves the camera, while an open one changes over without moving it. The same
    // mission, or a card in the middle of opening or closing, is refused before anything is
    // changed.
    if (panel.IsOff()) {
        MainCamera::inst->SlidePlanetsMenuPos(SHOW_HIDE_TIME);
    } else if (panel.IsOn() && marker != &pointer) {
        // Has to run before marker is replaced, since it recolours the marker that is being left.
        LeaveMission();
    } else {
        return false;
    }
    marker = &pointer;
    const MissionDescription& mission = pointer.missionDescription;
    enemyRender->SetPicture(mission.enemy().enemySprite());
    text_enemyName->SetText(mission.enemy().enemyName());
    text_rewardCoins->SetText(std::to_string(mission.coinsReward));
    text_rewardPlanetPoints->SetText(std::to_string(mission.planetPointsReward));
    SetColorAndLvlTxt();
    OfferWeakening();

    missionTrail->Activate(pointer.targetPoint());
    // Projected into the parent's space, because the card's anchored position is measured there.
    posStart = MainCamera::inst->ProjectInto(*Owner().Parent(), pointer.targetPoint().Position());
    EnemyWeaken_main::inst->HideDown();
    panel.Show(SHOW_HIDE_TIME, Easing::OutBack);
    tween_btnPlayScale.Start();
    return true;
}

bool PlanetMissionScreen::HideDown() {
    // A card that is still opening closes once it is shown. The request counts as accepted, hence
    // true.
    if (panel.PutOffUntilShown([this] { HideDown(); })) {
        return true;
    }
    if (!panel.IsOn()) {
        return false;
    }
    LeaveMission();
    panel.Hide(SHOW_HIDE_TIME, Easing::InQuad);
    // PlanetsMenu leaves its ON state before it hides its parts, so when the map closes this is
    // skipped: the camera is not sent back to the map and the weaken button does not reopen.
    if (PlanetsMenu::inst->flowChecker().IsOn()) {
        MainCamera::inst->GotoPlanetsMenu(SHOW_HIDE_TIME);
        EnemyWeaken_main::inst->ShowUp(0);
    }
    return true;
}

// A projectile that is still flying will not land, so the marker gets its new colours now.
void PlanetMissionScreen::LeaveMission() {
    enemyWeaken->Deact();
    marker->SetColor();
}

void PlanetMissionScreen::Place(float shown) {
    Owner().SetLocalScale(shown);
    // The card travels from the marker only while it opens, being halfway at 0.5. On closing it
    // shrinks where it stands.
    if (panel.IsShowing()) {
        Owner().SetAnchoredPosition(Lerp(posStart, posStd, shown));
    }
}

void PlanetMissionScreen::OnPlayPressed() {
    if (panel.IsOn() && PlanetsMenu::inst->CanClick()) {
        SoundPlayer::inst()->PlayButtonClick();
        PlanetsMenu::inst->HideDown(true);
    }
}

void PlanetMissionScreen::OnBackPressed() {
    // HideDown comes second so that it runs only for a fully open card. The click sound and the
    // return of the points bar follow only if it was accepted.
    if (panel.IsOn() && HideDown()) {
        SoundPlayer::inst()->PlayButtonClick();
        PlanetsMenu::inst->ShowUpNextWorldHintPP(false);
    }
}

void PlanetMissionScreen::OfferWeakening() {
    const MissionDescription& mission = marker->missionDescription;
    // A mission that is already weak keeps the panel, which is told so through the argument. For a
    // boosted one only CanBeWeakened decides.
    if (mission.CanBeWeakened() || (mission.isWeaken && !mission.isCoreBoosted)) {
        enemyWeaken->TryToShowUp(mission.isWeaken);
    } else {
        enemyWeaken->Deact();
    }
}

void PlanetMissionScreen::SetColorAndLvlTxt() {
    const MissionDescription& mission = marker->missionDescription;
    // The boosted look is chosen afresh on each call, so the same method also brings the normal
    // colours back when the boost goes.
    const HardnessScale::Colors colors = mission.isCoreBoosted ? coreBoostedColors : mission.HardnessColors();
    text_lvl->SetText(fmt::format("lvl {}", mission.missionLevel));
    img_bg->SetColor(mission.isCoreBoosted ? color_bg_cores : color_bg_std);
    enemyBgMask->SetColor(colors.mask);
    enemyBg->SetColor(colors.background);
    missionTrail->SetColor(colors.ring);
    for (Graphic* accent :
         std::initializer_list<Graphic*>{enemyFrame, bg_outline, text_lvl, text_enemyName}) {
        accent->SetColor(colors.ring);
    }
}

void PlanetMissionScreen::OnCoreBoostedLvlToggled(const MissionPointer& pointer) {
    // Toggles of other missions are ignored, as the card shows only its own marker, and
    // PrepareAndShow reads the state anew anyway.
    if (panel.IsOnOrShowing() && marker == &pointer) {
        SetColorAndLvlTxt();
        OfferWeakening();
    }
}

void PlanetMissionScreen::OnEnemyWeaken() {
    marker->OnEnemyWeaken_write();
}

void PlanetMissionScreen::OnEnemyWeaken_SetColor() {
    SetColorAndLvlTxt();
    marker->OnEnemyWeaken_SetColor();
}

void PlanetMissionScreen::OnEnemyWeaken_ShakeFX() {
    // While the card opens, Place writes the same position, so the two would fight over it.
    if (panel.IsOn()) {
        tween_shakeOnEnemyWeaken.Start();
    }
}

void PlanetMissionScreen::Shake(float progress) {
    // Measured from posStd and not from the current position, so shifts never add up. A Bounce of
    // 0.5 moves the card by 7.5, and 0 puts it back.
    Owner().SetAnchoredPosition(posStd + Vec2(SHAKE_REACH * EquipSlotsController::Bounce(progress), 0));
}

} // namespace game
