#include "game/battle/controls/ControlButtonsController.h"

#include "game/core/sound/SoundPlayer.h"
#include "game/player/PlayerController.h"
#include "game/player/items/EquipSlotsController.h"

namespace game {
namespace {

constexpr Vec3 ROT_HIDDEN{180, 0, 0};
constexpr float FLIP_TIME = 0.1f;
constexpr float SLIDE_STAGGER = 0.05f;

ControlButton::Mode ModeFor(bool isFullSet) {
    return isFullSet ? ControlButton::Mode::DEFAULT : ControlButton::Mode::ALTERNATIVE_1;
}

} // namespace

void ControlButtonsController::Bind(Fields& fields) {
    fields.Required("buttonAttackRight", buttonAttackRight);
    fields.Required("buttonAttackLeft", buttonAttackLeft);
    fields.Required("buttonBlock", buttonBlock);
    fields.Required("buttonDodgeLeft", buttonDodgeLeft);
    fields.Required("buttonDodgeRight", buttonDodgeRight);
    fields.Required("selectedTransform", selectedTransform);
    fields.Optional("MyposYOffsetAndroidAds", MyposYOffsetAndroidAds);
}

void ControlButtonsController::OnCreate() {
    inst = this;
    SetPosYOffset(MyposYOffsetAndroidAds);
    tweenShow.onComplete = [this] {
        if (tweenShow.direction == Tween::Direction::BACKWARD) {
            buttonBlock->Disable();
        }
    };
}

void ControlButtonsController::OnStart() {
    const Action release = [] { PlayerController::inst->RequestReleaseAction(); };
    buttonAttackRight->Init([] { PlayerController::inst->PrepareAttackHandR(); }, release);
    buttonAttackLeft->Init([] { PlayerController::inst->PrepareAttackHandL(); }, release);
    buttonBlock->Init([] { PlayerController::inst->StartBlocking(); }, release);
    buttonDodgeLeft->Init([] { PlayerController::inst->Dodge(true); }, nullptr);
    buttonDodgeRight->Init([] { PlayerController::inst->Dodge(false); }, nullptr);
}

std::array<ControlButton*, 5> ControlButtonsController::Buttons() const {
    return {buttonAttackRight.Get(), buttonAttackLeft.Get(), buttonBlock, buttonDodgeLeft, buttonDodgeRight};
}

void ControlButtonsController::OnGoActive() {
    const PlayerController& player = *PlayerController::inst;
    const bool hasShield = EquipSlotsController::inst->CheckSlotNotEmpty(EquipSlotType::SHIELD);
    const bool bothHands = player.getBothControlAttackButtons();
    buttonAttackRight->SetDisplayType(player.HandDisplayType(true), player.HandPicture(true));
    buttonAttackLeft->SetDisplayType(player.HandDisplayType(false), player.HandPicture(false));

    buttonAttackRight->Prepare(true, 0, ModeFor(bothHands));
    if (bothHands) {
        buttonAttackLeft->Prepare(true, SLIDE_STAGGER, ControlButton::Mode::DEFAULT);
    }
    if (hasShield) {
        buttonBlock->Prepare(true, 2 * SLIDE_STAGGER, ControlButton::Mode::DEFAULT);
    }
    buttonDodgeLeft->Prepare(true, 3 * SLIDE_STAGGER, ModeFor(hasShield));
    buttonDodgeRight->Prepare(true, 4 * SLIDE_STAGGER, ModeFor(hasShield));

    Flip(0);
    tweenShow.Play(Tween::Direction::FORWARD, FLIP_TIME, Easing::OutQuad);
    SoundPlayer::inst()->PlayHudLoad();
}

void ControlButtonsController::OnActive() {
    for (ControlButton* button : Buttons()) {
        button->OnActivate();
    }
}

void ControlButtonsController::Hide() {
    const ControlButton& block = *buttonBlock;
    for (ControlButton* button : Buttons()) {
        button->Hide(button == &block ? -1 : 0);
    }
    tweenShow.Play(Tween::Direction::BACKWARD, FLIP_TIME, Easing::InQuad);
}

void ControlButtonsController::SetButtonsEnable(bool enabled, bool disableAnyway) {
    for (ControlButton* button : Buttons()) {
        button->SetButtonEnabled(enabled, disableAnyway);
    }
}

void ControlButtonsController::ShakeButtons(float force) {
    for (ControlButton* button : Buttons()) {
        button->EnableShaking(force);
    }
}

void ControlButtonsController::SetPosYOffset(float offset) {
    Owner().SetAnchoredPosition({0, offset});
    selectedTransform->SetAnchoredPosition({0, offset});
}

void ControlButtonsController::Flip(float shown) {
    Owner().SetLocalAngles(ROT_HIDDEN * (1 - shown));
}

} // namespace game
