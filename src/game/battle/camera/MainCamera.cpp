/*
 * Drives the camera from pose to pose. Each Go method picks a shot, tells the rig and the sky fade
 * what to do, and hands the shot to Move, which records start and difference and plays one shared
 * tween. StepMove then applies the tween's progress to camera, sky and, where it should travel
 * too, the rig. EndMove cleans up and announces the pose. `state` changes when a move sets out,
 * not when it arrives, and the tween's callbacks read it to tell which move they serve.
 */
#include "game/battle/camera/MainCamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Projection.h"
#include "game/battle/backgrounds/BackgroundController.h"
#include "game/battle/camera/CameraRig.h"
#include "game/battle/camera/Framing.h"
#include "game/publishing/ads/AdsController.h"

namespace game {
namespace {

constexpr float FIRST_PERSON_TIME = 1;
constexpr float CLOSE_UP_TIME = 0.45f;
constexpr float LOOT_BOX_SKY_TIME = 0.55f;
constexpr float LOOT_BOX_SHOW_TIME = 0.4f;
constexpr float CUSTOMIZATION_TIME = 0.681f;

// Shares of a move's time.
constexpr float SWAP_SKY_AT = 0.5f;
constexpr float HIDE_BODY_AT = 0.7f;

constexpr float CUSTOMIZATION_FOV_NARROW = 30;
constexpr float CUSTOMIZATION_FOV_WIDE = 45;
constexpr float BOMB_FORCE = 1.2f;
constexpr Vec3 KNOCKED_OUT_ROLL{0, 0, -10};

bool HasBanner() {
    return AdsController::inst->IsBannerActive();
}

} // namespace

void MainCamera::Bind(Fields& fields) {
    fields.Optional("overlays", overlays);
    fields.Required("projectileTarget", target);
    fields.Optional("fovPrepare", fovPrepare);
    fields.Optional("fovStd", fovStd);
    fields.Optional("fovLootBox", fovLootBox);
    fields.Required("transformValuesPrepare", transformValuesPrepare);
    fields.Required("transformValuesInventoryMenu", transformValuesInventoryMenu);
    fields.Required("transformValuesLootBoxPrepare", transformValuesLootBoxPrepare);
    fields.Required("transformValuesLootBoxShow", transformValuesLootBoxShow);
    fields.Required("transformValuesCustomization", transformValuesCustomization);
    fields.Required("transformValuesPlanetsDef", transformValuesPlanetsDef);
    fields.Required("transformValuesPlanetsMission", transformValuesPlanetsMission);
    fields.Required("goFirstPersonCurve", goFirstPersonEasing);
    fields.Required("shake", shake);
    fields.Required("skyFade", skyFade);
}

// The events belong to the one tween that all moves share, so they come up in every move. The
// handlers sort out for themselves whether it concerns them: SwapSky by a pending change of sky,
// HideBodyInFirstPerson by `state`.
void MainCamera::Init() {
    inst = this;
    tweenCameraGo.tweenEvents = {{[this] { skyFade.SwapSky(); }, SWAP_SKY_AT},
                                 {[this] { HideBodyInFirstPerson(); }, HIDE_BODY_AT}};
    tweenCameraGo.onComplete = [this] { EndMove(); };
    tweenReturnToPrepare.onComplete = [this] { EndCloseUp(); };
}

Camera& MainCamera::cameraMain() const {
    return Owner().Require<Camera>();
}

Vec2 MainCamera::ProjectInto(const Node& rectangle, Vec3 worldPoint) const {
    // A point that cannot be projected ends up at the node's origin.
    return ScreenToLocal(rectangle, cameraMain().WorldToScreen(worldPoint)).value_or(Vec2(0));
}

float MainCamera::fov() const {
    return cameraMain().Fov();
}

// The overlay cameras take the same angle, so that what they draw stays in line with the world.
void MainCamera::SetFov(float degrees) {
    cameraMain().SetFov(degrees);
    for (const Ref<Camera>& overlay : overlays) {
        overlay->SetFov(degrees);
    }
}

void MainCamera::Prepare() {
    // The exchange records the pose and tells whether it was already set. A camera still gliding
    // to the menu pose has this state too, and glides on.
    if (std::exchange(state, PositionState::PREPARE) != PositionState::PREPARE) {
        Show({transformValuesPrepare, fovPrepare});
        CameraRig::inst->Prepare();
    }
}

// The identity pose puts the camera at the rig's origin. The fog fades only if the background
// names a density for the fight; otherwise Stop drops what an interrupted move was still fading.
void MainCamera::GoFirstPerson() {
    if (const std::optional<float> density = BackgroundController::inst->currBackground().fogOnActive()) {
        skyFade.ChangeFogDensityTo(*density);
    } else {
        skyFade.Stop();
    }
    Move(PositionState::FIRST_PERSON,
         {TransformValues::identity,
          framing::PhoneFramedFov(Screen::Ratio(), fovStd, framing::ORDINARY_PHONE_RATIO)},
         FIRST_PERSON_TIME, goFirstPersonEasing);
    CameraRig::inst->RestoreRotToDef(FIRST_PERSON_TIME);
}

void MainCamera::GoPrepare(float time) {
    MoveBeforeRobot(PositionState::PREPARE, {transformValuesPrepare, fovPrepare}, time);
}

void MainCamera::GoInventoryMenuPos(float time) {
    MoveBeforeRobot(PositionState::INVENTORY, InventoryShot(transformValuesInventoryMenu), time);
}

// The wait of 1.5 seconds starts together with the move of 0.45, so the close-up stands for about
// a second before EndCloseUp sends the camera back.
void MainCamera::GoUpgradePos(const TransformValues& pose) {
    skyFade.Stop();
    Move(PositionState::UPGRADE, InventoryShot(pose), CLOSE_UP_TIME);
    tweenReturnToPrepare.Start();
}

void MainCamera::GoLootBoxPreparePos(bool posIn, float time) {
    CameraRig::inst->CheckStartWavingOnPrepare();
    CameraRig::inst->SetPosDiffTo(posIn);
    FadeToLocationSky();
    // Known only after FadeToLocationSky has compared the skies. A move that swaps the sky ignores
    // the caller's time and takes 0.55 seconds.
    if (skyFade.ChangesSky()) {
        time = LOOT_BOX_SKY_TIME;
    }
    if (posIn) {
        Move(PositionState::LOOTBOX_PREPARE_IN, LootBoxShot(transformValuesLootBoxPrepare), time);
    } else {
        Move(PositionState::LOOTBOX_PREPARE_OUT, {transformValuesPrepare, fovPrepare}, time);
    }
}

void MainCamera::GoLootBoxShowPos() {
    skyFade.Stop();
    Move(PositionState::LOOTBOX_SHOW, LootBoxShot(transformValuesLootBoxShow), LOOT_BOX_SHOW_TIME);
}

// The snap does by hand what the tween would do: it stops the sway, straightens the rig and sets
// the air at once. No move runs, so it raises no `moveEnded`. `spaceAtmosphere` must have been set
// before either way is taken, since calling an empty std::function throws.
void MainCamera::GotoPlanetsMenu(float time) {
    if (time > 0) {
        MoveToSpace(PositionState::PLANETS, PlanetsShot(), time);
        return;
    }
    state = PositionState::PLANETS;
    CameraRig::inst->BreakWavingOnPrepare();
    CameraRig::inst->Owner().SetLocalAngles({});
    Show(PlanetsShot());
    Atmosphere::Current() = spaceAtmosphere();
}

void MainCamera::SlidePlanetsMenuPos(float time) {
    MoveToSpace(PositionState::PLANET_MISSION, MissionShot(), time);
}

void MainCamera::GotoCustomization() {
    CameraRig::inst->CheckStartWavingOnPrepare();
    FadeToLocationSky();
    const float angle =
        framing::FovForRatio(Screen::Ratio(), CUSTOMIZATION_FOV_NARROW, CUSTOMIZATION_FOV_WIDE);
    Move(PositionState::CUSTOMIZATION, {transformValuesCustomization, angle}, CUSTOMIZATION_TIME);
}

// Only for a map at rest: during a move the next StepMove would overwrite the snap.
void MainCamera::SwitchPos_main() {
    if (state == PositionState::PLANETS && !tweenCameraGo.IsActive()) {
        GotoPlanetsMenu(0);
    }
}

void MainCamera::EnableShaking(float force, bool easingNormal, float shakingTime) {
    // The shake asks for the opposite flag: a normal easing is a shake that is not single.
    shake->Start(force, !easingNormal, shakingTime);
}

// Lasts as long as the shake before it, or 1 second if none has set a time.
void MainCamera::EnableShakingOnBomb() {
    shake->StartForLastTime(BOMB_FORCE, true);
}

// Rolls from upright at 0 to -10 degrees at 1, quickly at first: 0.5 already gives -7.5.
// SetReviveRotPercent starts from that same -10 at 0 and is upright at 1, so the two join without
// a jump.
void MainCamera::SetKnockOutRotPercent(float val) {
    Owner().SetLocalAngles(KNOCKED_OUT_ROLL * Easing::OutQuad(val));
}

void MainCamera::SetReviveRotPercent(float val) {
    Owner().SetLocalAngles(KNOCKED_OUT_ROLL * Easing::InOutQuad(1 - val));
}

// Here the menu's wider field is the end for a square screen, and the fight's narrower one the end
// for the tallest phone.
MainCamera::Shot MainCamera::InventoryShot(const TransformValues& pose) const {
    return {pose, framing::FovForRatio(Screen::Ratio(), fovStd, fovPrepare)};
}

MainCamera::Shot MainCamera::LootBoxShot(const TransformValues& pose) const {
    return {pose, framing::PhoneFramedFov(Screen::Ratio(), fovLootBox, framing::ORDINARY_PHONE_RATIO)};
}

// The banner and the ratio decide the field and the pitch; position, yaw and roll stay as content
// gave them. MissionShot works the same way.
MainCamera::Shot MainCamera::PlanetsShot() const {
    const framing::MapView view = framing::PlanetsView(Screen::Ratio(), HasBanner());
    Shot shot{transformValuesPlanetsDef, view.fov};
    shot.pose.rotation.x = view.pitch;
    return shot;
}

MainCamera::Shot MainCamera::MissionShot() const {
    const framing::MapView view = framing::MissionView(Screen::Ratio(), HasBanner());
    Shot shot{transformValuesPlanetsMission, view.fov};
    shot.pose.rotation.x = view.pitch;
    return shot;
}

void MainCamera::Show(const Shot& shot) {
    Owner().SetLocalPosition(shot.pose.position);
    Owner().SetLocalAngles(shot.pose.rotation);
    SetFov(shot.fov);
}

void MainCamera::Move(PositionState newState, const Shot& shot, float time, Easing easing) {
    // Set before the tween plays, as its steps and events read it.
    state = newState;
    moveFrom = {TransformValues(Owner()), fov()};
    moveDiff = {shot.pose - moveFrom.pose, shot.fov - moveFrom.fov};
    // Makes the camera turn the short way: from 350 to 10 degrees the plain difference is -340,
    // the signed one 20.
    moveDiff.pose.rotation = SignedAngles(moveDiff.pose.rotation);
    tweenCameraGo.Play(Tween::Direction::FORWARD, time, std::move(easing));
}

// For poses in front of the robot: the rig sways and is carried home along with the camera, and
// the air returns to that of the current background.
void MainCamera::MoveBeforeRobot(PositionState newState, const Shot& shot, float time) {
    CameraRig::inst->CheckStartWavingOnPrepare();
    TakeRigHome();
    FadeToLocationSky();
    Move(newState, shot, time);
}

// For the planets' poses: the rig is turned straight ahead over the same time as the move, and the
// air becomes that of space.
void MainCamera::MoveToSpace(PositionState newState, const Shot& shot, float time) {
    CameraRig::inst->RestoreRotToZero(time);
    TakeRigHome();
    skyFade.ChangeTo(spaceAtmosphere());
    Move(newState, shot, time);
}

void MainCamera::FadeToLocationSky() {
    skyFade.ChangeTo(BackgroundController::inst->currBackground().GetAtmosphere());
}

// The flag makes StepMove pass its progress to the rig until EndMove clears it. The loot box poses
// do without it, since StepMove knows them by `state`.
void MainCamera::TakeRigHome() {
    affectObservableParent = true;
    CameraRig::inst->SetPosDiffTo(false);
}

void MainCamera::StepMove(float progress) {
    // Start plus a share of the difference: a field going from 50 to 25.5 is at 37.75 half way.
    Show({moveFrom.pose + moveDiff.pose * progress, moveFrom.fov + moveDiff.fov * progress});
    skyFade.Step(progress);
    if (affectObservableParent || state == PositionState::LOOTBOX_PREPARE_IN ||
        state == PositionState::LOOTBOX_PREPARE_OUT) {
        CameraRig::inst->EvaluatePosTo(progress);
    }
}

void MainCamera::HideBodyInFirstPerson() const {
    if (state == PositionState::FIRST_PERSON) {
        eyeReached.Raise();
    }
}

// The signal comes last, so that a listener may start the next move from it. Raised earlier, the
// cleanup would stop that move's fade and clear its flag.
void MainCamera::EndMove() {
    skyFade.Stop();
    affectObservableParent = false;
    moveEnded.Raise(state);
}

// Goes back only if the close-up is still the current pose and has been reached. If another move
// has taken over meanwhile, the end of the wait changes nothing.
void MainCamera::EndCloseUp() {
    if (state == PositionState::UPGRADE && !tweenCameraGo.IsActive()) {
        GoInventoryMenuPos(CLOSE_UP_TIME);
    }
}

} // namespace game
