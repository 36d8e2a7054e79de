/*
 * Connects the loot box menu, the camera and the boxes: the menu's requests become camera moves,
 * table turns and box animations, and the boxes' reports become effects and menu calls. A request
 * to show a box only stores its type and sends the camera off; the fall starts in CheckShowBox
 * once the camera's signal reports its arrival. OpenBox and HideBox act on currBox without a
 * check, so CheckShowBox or SelectBox must have set it first.
 */
#include "game/inventory/loot_boxes/stage/LootBoxSceneController.h"

#include "engine/effects/ParticleSystem.h"
#include "game/battle/camera/MainCamera.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/stage/LootBox.h"

namespace game {
namespace {

constexpr float CAMERA_TIME = 0.45f;
constexpr float FALL_STAGGER = 0.15f;
constexpr float LANDING_SHAKE_TIME = 0.681f;
constexpr int LANDING_VIBRATION_MS = 12;

void PlayAll(const std::vector<Ref<ParticleSystem>>& effects) {
    for (ParticleSystem* effect : effects) {
        effect->Play();
    }
}

} // namespace

void LootBoxSceneController::Bind(Fields& fields) {
    fields.Required("lootBoxes", lootBoxes);
    fields.Required("rotatorTransform", rotatorTransform);
    fields.Required("landingFX", landingFX);
    fields.Required("starsFX", starsFX);
    fields.Required("trailsFX", trailsFX);
    fields.Required("landedBoxPEs", landedBoxPEs);
    fields.Required("openBoxPEs", openBoxPEs);
}

void LootBoxSceneController::OnCreate() {
    inst = this;
    cameraMoves = MainCamera::moveEnded.Subscribe([this](MainCamera::PositionState arrived) {
        if (arrived == MainCamera::PositionState::LOOTBOX_PREPARE_OUT) {
            OnCameraReturnedToPreparePos();
        } else if (arrived == MainCamera::PositionState::LOOTBOX_PREPARE_IN) {
            OnPosPrepareReached();
        }
    });
    // The slot's index becomes the type and Box() casts it back, so a box bound in the wrong slot
    // would be set up as, and found under, another type.
    for (size_t kind = 0; kind < lootBoxes.size(); ++kind) {
        lootBoxes[kind]->Init(static_cast<LootBoxType>(kind));
    }
}

LootBox& LootBoxSceneController::Box(LootBoxType type) const {
    return *lootBoxes[static_cast<size_t>(type)];
}

void LootBoxSceneController::GoCameraPosAndShow(LootBoxType type) {
    nextBoxTypeToShow = type;
    MainCamera::inst->GoLootBoxPreparePos(true, CAMERA_TIME);
    rotatorTransform->SetLocalAngles({0, Box(type).rotatorRotOnThis, 0});
}

void LootBoxSceneController::CameraExit() {
    MainCamera::inst->GoLootBoxPreparePos(false, CAMERA_TIME);
    HideAllBoxes();
}

void LootBoxSceneController::OnPosPrepareReached() {
    CheckShowBox();
    LootBoxesMenuController::inst->OnCameraArrived(false);
}

void LootBoxSceneController::OnCameraReturnedToPreparePos() {
    LootBoxesMenuController::inst->OnCameraArrived(true);
}

void LootBoxSceneController::CheckShowBox() {
    // HideAllBoxes clears the request, so a camera that arrives after it makes nothing fall.
    if (!nextBoxTypeToShow) {
        return;
    }
    currBox = &Box(*nextBoxTypeToShow);
    if (!currBox->seen()) {
        MainCamera::inst->GoLootBoxShowPos();
    }
    // Asked before the loop, because a box counts as seen as soon as it is on its way down. On an
    // empty table the boxes start at 0, 0.15 and 0.3 s; otherwise the delay stays 0 and a missing
    // box falls at once.
    const bool isTableEmpty = std::ranges::none_of(lootBoxes, [](LootBox* box) { return box->seen(); });
    float delay = 0;
    for (LootBox* box : lootBoxes) {
        if (!box->seen()) {
            box->Show(box == currBox, delay);
        }
        delay += isTableEmpty ? FALL_STAGGER : 0;
    }
}

void LootBoxSceneController::SelectBox(LootBoxType type) {
    if (currBox && currBox->open()) {
        currBox->Hide();
    }
    nextBoxTypeToShow = type;
    LootBox& chosen = Box(type);
    currBox = &chosen;
    for (LootBox* box : lootBoxes) {
        box->BeginTurn(box == &chosen);
    }
    yawFrom = rotatorTransform->LocalAngles().y;
    // Turn interpolates the two numbers plainly, so the target is an offset from the present yaw.
    // A direct Lerp from 350 to 10 degrees would sweep back through 340.
    yawTo = yawFrom + SignedAngle(chosen.rotatorRotOnThis - yawFrom);
    tweenRotator.Start();
}

void LootBoxSceneController::Turn(float progress) {
    rotatorTransform->SetLocalAngles({0, Lerp(yawFrom, yawTo, progress), 0});
    for (LootBox* box : lootBoxes) {
        box->StepTurn(progress);
    }
}

void LootBoxSceneController::OpenBox() {
    currBox->Open();
    trailsFX->Play();
}

void LootBoxSceneController::HideBox() {
    currBox->Hide();
    // The stars start again when the next box lands.
    starsFX->Stop();
}

void LootBoxSceneController::HideAllBoxes() {
    // A turn still running would go on blending the light and names of boxes that are being
    // hidden.
    tweenRotator.Break();
    nextBoxTypeToShow.reset();
    for (LootBox* box : lootBoxes) {
        box->Hide();
    }
    starsFX->Stop();
}

void LootBoxSceneController::OnBoxTouchesFloor(LootBoxType type) {
    const Vec3 place = Box(type).Owner().Position();
    // Only x and z come from the box; the height is this object's own, so the effect's height does
    // not depend on the box's.
    landingFX->Owner().SetPosition({place.x, Owner().Position().y, place.z});
    landingFX->Play();
    starsFX->Play();
    PlayAll(landedBoxPEs);
    MainCamera::inst->EnableShaking(1, true, LANDING_SHAKE_TIME);
    SoundPlayer::inst()->PlayBoxLanding();
    VibrationUnit::Vibrate(LANDING_VIBRATION_MS);
    // Effects play for whichever box lands, but the menu hears only of the chosen one, so three
    // falling boxes give it one call.
    if (&Box(type) == currBox) {
        LootBoxesMenuController::inst->OnLootBoxTouchesFloor();
    }
}

void LootBoxSceneController::OnBoxShown(LootBoxType type) {
    LootBoxesMenuController::inst->OnLootBoxArrived(type);
}

void LootBoxSceneController::OnBoxOpened() {
    // This is the move that GoCameraPosAndShow also makes. The requested type is still set, so the
    // arrival runs CheckShowBox again, which leaves boxes that are seen alone.
    MainCamera::inst->GoLootBoxPreparePos(true, CAMERA_TIME);
    starsFX->Stop();
    PlayAll(openBoxPEs);
    LootBoxesMenuController::inst->StartCollectedLootFX();
}

} // namespace game
