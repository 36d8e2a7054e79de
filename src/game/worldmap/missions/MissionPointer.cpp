/*
 * Takes one map marker through its life: Init ties it to an id, CheckMissionState loads its
 * mission, Show pops it up, Hide shrinks it and Deact switches it off. Showing and hiding share
 * one scale tween, and flowChecker tells OnScaled which of the two has ended. A plain open mission
 * is offered for the core boost once its marker is fully shown. Effects are shared with other
 * markers, so they are released before each showing and on the way out.
 */
#include "game/worldmap/missions/MissionPointer.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemy/Enemy.h"
#include "game/worldmap/boost/CoreBoostedLvlController.h"
#include "game/worldmap/missions/MissionRules.h"
#include "game/worldmap/planets/PlanetsSceneController.h"

namespace game {
namespace {

constexpr float CHECK_MARK_SCALE_STD = 0.4f;
constexpr float PORTRAIT_DRIFT = 0.03f;
constexpr float PORTRAIT_SCALE_MIN = 0.885f;
constexpr float PORTRAIT_SCALE_MAX = 0.915f;
constexpr float RING_TURN = 7;
// A core-boosted mission stands out in violet, whatever its hardness.
constexpr HardnessScale::Colors CORE_BOOSTED_COLORS{
    .mask = {131 / 255.f, 0, 1, 1}, .background = {1, 1, 1, 160 / 255.f}, .ring = {1, 1, 1, 1}};

} // namespace

void MissionPointer::Bind(Fields& fields) {
    fields.Required("maskSprite", maskSprite);
    fields.Required("bgSprite", bgSprite);
    fields.Required("sr_enemy", sr_enemy);
    fields.Required("sr_ring", sr_ring);
    fields.Required("targetPoint", target);
    fields.Required("checkMark", checkMark);
    fields.Required("go_weakenOk", go_weakenOk);
}

void MissionPointer::Init(MissionID id) {
    missionDescription.id = id;
    missionState = PlayerPrefsController::GetMissionPointerState(id);
    // The clone's own scale is what a share of 1 stands for. It has to be read here, before Show
    // sets the size to 0.
    scaleStd = Owner().LocalScale().x;
    tweenShow.onComplete = [this] { OnScaled(); };
    tween_renderScale.onUpdate = [this](float v) {
        sr_enemy->Owner().SetLocalScale(Lerp(PORTRAIT_SCALE_MIN, PORTRAIT_SCALE_MAX, v));
    };
    tween_ringRot.onUpdate = [this](float v) {
        sr_ring->Owner().SetLocalAngles({0, 0, Lerp(-RING_TURN, RING_TURN, v)});
    };
    Owner().SetActive(false);
}

bool MissionPointer::CheckMissionState() {
    missionState = PlayerPrefsController::GetMissionPointerState(missionDescription.id);
    // An empty marker never tries to load. When a promised mission can't be read the result is
    // false but missionState stays, which is how MissionBoard::Load tells a broken pack from an
    // empty place.
    const bool loaded = missionState != MissionPointerState::WITHOUT_MISSION && missionDescription.Load();
    if (loaded) {
        Portray();
    }
    return loaded;
}

// The pointer pops up from nothing, through every size of its pictures, so they are made as soon as the
// mission is known rather than when it is first shown.
void MissionPointer::Portray() {
    const TexturePtr& portrait = missionDescription.enemy().enemySprite();
    // Portray runs on loading, on a new pack and on each showing, so an unchanged picture skips
    // the warm-up.
    if (sr_enemy->Picture() != portrait) {
        sr_enemy->SetPicture(portrait);
        Renderer::RequestWarmUp(Owner());
    }
}

void MissionPointer::SetState(MissionPointerState newState, bool toggleOff, bool writeData) {
    missionState = newState;
    PlayerPrefsController::SetMissionPointerState(missionDescription.id, newState, writeData);
    // With toggleOff false the marker's object is left as it is, even though its state is now
    // empty.
    if (toggleOff && newState == MissionPointerState::WITHOUT_MISSION) {
        Deact();
    }
}

void MissionPointer::SetPosition(Vec3 pos, bool write) {
    // Stores the position without moving the marker; Show applies it. It is kept in the parent's
    // space, so it still fits after the parent has moved or turned.
    PlayerPrefsController::WriteVector3_byID(PositionID(), Owner().Parent()->ToLocal(pos), write);
}

std::string MissionPointer::PositionID() const {
    // Planet number 2 and pointer 3 give "mptr_2_3".
    return fmt::format("mptr_{}_{}", static_cast<int>(missionDescription.id.planet), pointerID());
}

bool MissionPointer::Show(float delay) {
    if (missionState == MissionPointerState::WITHOUT_MISSION) {
        return false;
    }
    // Has to precede the boss effect below, which it would otherwise switch off again.
    ReleaseEffects();
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    Owner().SetActive(true);
    Owner().SetLocalPosition(PlayerPrefsController::ReadVector3_byID(PositionID()));
    SetCheckMarkSize(1);
    // SetCheckMarkSize also switches the mark on, so hiding it for an open mission has to come
    // after.
    checkMark->SetActive(!HasOpenMission());
    if (missionDescription.IsBoss()) {
        PlanetsSceneController::inst->effects().ToggleBossPE(*this, true);
    }

    Portray();
    // Cleared before SetColor, or the marker could appear in violet for a boost that is over. If
    // the boost still holds, TryToShowUp sets the flag again after the pop.
    missionDescription.isCoreBoosted = false;
    missionDescription.CalculateRelativeHardness();
    SetColor();

    showDelay = delay;
    // ScaleTo starts from the present size, so this makes the pop begin at nothing even if the
    // marker was still in sight.
    SetSize(0);
    ScaleTo(1, Easing::OutBack, delay);
    StartIdling();
    return true;
}

void MissionPointer::Hide() {
    if (IsShown()) {
        // Set before the tween starts, because OnScaled reads it to end in Deact.
        flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
        ReleaseEffects();
        ScaleTo(0, Easing::InQuad, -1);
    }
}

void MissionPointer::Deact() {
    flowChecker.currState = FlowChecker::FlowState::OFF;
    ReleaseEffects();
    tweenShow.Break();
    StopIdling();
    Owner().SetActive(false);
}

// Whatever the mission is now: the next pack may have replaced the one that they were put on for.
void MissionPointer::ReleaseEffects() {
    PlanetsSceneController::inst->effects().ToggleBossPE(*this, false);
    CoreBoostedLvlController::inst->TryToHideDown(*this);
}

void MissionPointer::ScaleTo(float share, Easing easing, float delay) {
    // The present size as a share of the normal one: a scale of 0.4 with scaleStd 0.8 gives 0.5,
    // so a marker hidden halfway through its pop shrinks from there without a jump.
    const float from = Owner().LocalScale().x / scaleStd;
    tweenShow.onUpdate = [this, from, share](float v) { SetSize(Lerp(from, share, v)); };
    tweenShow.easing = std::move(easing);
    tweenShow.Start(delay);
}

void MissionPointer::OnScaled() {
    if (flowChecker.IsHiding()) {
        Deact();
        return;
    }
    flowChecker.currState = FlowChecker::FlowState::ON;
    // Waits until the pop has ended, since the boost's squash drives the same SetSize. Weakened
    // missions and bosses are never offered.
    if (HasOpenMission() && !missionDescription.isWeaken && !missionDescription.IsBoss()) {
        CoreBoostedLvlController::inst->TryToShowUp(*this);
    }
}

void MissionPointer::SetColor() {
    const MissionDescription& mission = missionDescription;
    const HardnessScale::Colors colors =
        mission.isCoreBoosted ? CORE_BOOSTED_COLORS : mission.HardnessColors();
    maskSprite->SetColor(colors.mask);
    bgSprite->SetColor(colors.background);
    sr_ring->SetColor(colors.ring);
    // The boost takes precedence over the weakened sign, as it does over the hardness colours.
    go_weakenOk->SetActive(mission.isWeaken && !mission.isCoreBoosted);
}

void MissionPointer::Attach(Node& effect, float scale) {
    effect.SetParent(&Owner(), false);
    // Position, angles and scale are set afresh, so nothing carries over from the marker that the
    // effect sat on before.
    effect.SetLocalPosition({});
    effect.SetLocalAngles({});
    effect.SetLocalScale(scale);
}

void MissionPointer::SetCheckMarkSize(float share) {
    checkMark->SetActive(true);
    checkMark->SetLocalScale(CHECK_MARK_SCALE_STD * share);
}

void MissionPointer::OnEnemyWeaken_write() {
    // Changes and saves the mission, then measures it again, but leaves the marker's look alone
    // until OnEnemyWeaken_SetColor repaints it.
    mission_rules::Weaken(missionDescription);
    missionDescription.Save(true);
    missionDescription.CalculateRelativeHardness();
}

void MissionPointer::OnEnemyWeaken_SetColor() {
    PlanetsSceneController::inst->effects().HideWeakenSight(pointerID());
    SetColor();
}

void MissionPointer::StartIdling() {
    for (TweenLoop* idle : {&tween_renderPosX, &tween_renderPosY, &tween_renderScale, &tween_ringRot}) {
        idle->direction = Tween::Direction::RANDOM;
        idle->Start();
    }
}

void MissionPointer::StopIdling() {
    for (TweenLoop* idle : {&tween_renderPosX, &tween_renderPosY, &tween_renderScale, &tween_ringRot}) {
        idle->Break();
    }
}

void MissionPointer::MovePortrait(int axis, float swing) {
    // Two tweens move x and y separately, so the current position is read and one axis replaced. A
    // swing of 0.5 is the centre, and 0.75 gives 0.015.
    Vec3 position = sr_enemy->Owner().LocalPosition();
    position[axis] = Lerp(-PORTRAIT_DRIFT, PORTRAIT_DRIFT, swing);
    sr_enemy->Owner().SetLocalPosition(position);
}

void MissionPointer::LateUpdate() {
    PlanetsSceneController::inst->FaceCamera(Owner());
}

} // namespace game
