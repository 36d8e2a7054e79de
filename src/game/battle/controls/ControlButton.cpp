/*
 * Runs a control of the fight through its appearance, reloads, presses and exit. The mover handles
 * its place, the wobble its tilt, and this class decides when each acts. `ready` says whether the
 * control is loaded, `pressed` whether a finger holds it, and `leaving` whether it is on its way
 * out; a press is possible only when SetPressable has allowed it. Init must come first, as it
 * finds the parts that the other methods use.
 */
#include "game/battle/controls/ControlButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputArea.h"
#include "game/battle/controls/ControlButtonMover.h"
#include "game/battle/controls/ControlButtonWobble.h"
#include "game/battle/controls/HintArrows.h"
#include "game/core/sound/VibrationUnit.h"
#include "game/ui/buttons/MyButton.h"

namespace game {
namespace {

constexpr int PRESS_VIBRATION = 9;
constexpr Color COLOR_DEACTIVE{0.5686275f, 0.5686275f, 0.5686275f};

// How bright the background is behind a gauge that has just appeared, and behind one that has recovered.
constexpr float FRESH_GAUGE_SHADE = 0.5f;
constexpr float RECOVERED_GAUGE_SHADE = 0.75f;

// Only the colour is dimmed; the background stays opaque.
Color Shaded(Color color, float brightness) {
    return (color * brightness).WithAlpha(1);
}

} // namespace

void ControlButton::Bind(Fields& fields) {
    fields.Required("mover", mover);
    fields.Required("icon", icon);
    fields.Required("fillImage", fillImage);
    fields.Required("selectedTransform", selectedTransform);
    fields.Optional("hintArrows", hintArrows);
    fields.Optional("colorActive", colorActive);
    fields.Optional("draggable", draggable);
    fields.Optional("manualDeactivationOnMouseUp", manualDeactivationOnMouseUp);
}

void ControlButton::Init(Action onDown, Action onUp) {
    actionDown = std::move(onDown);
    actionUp = std::move(onUp);
    // The mover's home parent, noted before any press can hang it under `selectedTransform`;
    // SetRaised needs it for the way back.
    panel = mover->Owner().Parent();
    wobble = &Owner().Require<ControlButtonWobble>();
    blockingArea = &Owner().Require<InputArea>();
    bckImage = &Owner().Require<Image>();
    button = &Owner().Require<MyButton>();
    button->onDown = [this] { OnDown(); };
    button->onUp = [this] { OnUp(); };

    mover->Init();
    wobble->Init();
    if (hintArrows) {
        hintArrows->Init();
    }
    Disable();
}

Vec2 ControlButton::posStd() const {
    return mover->posStd();
}

Vec3 ControlButton::rotStd() const {
    return mover->rotStd();
}

void ControlButton::SetPosStd(Vec2 position) {
    mover->SetPosStd(position);
}

void ControlButton::SetRotStd(Vec3 rotation) {
    mover->SetRotStd(rotation);
}

Vec2 ControlButton::getPosPrepare() const {
    return mover->getPosPrepare();
}

bool ControlButton::IsShown() const {
    return mover->Owner().IsActiveSelf();
}

// The node is switched on first because OnReady ignores a hidden button. The control then starts
// loaded but cannot be pressed until SetButtonEnabled(true) or a later report of readiness allows
// it.
void ControlButton::Prepare(bool tweenStart, float delayTime, Mode mode) {
    leaving = false;
    pressed = false;
    mover->Owner().SetActive(true);
    OnReady(1);
    SetPressable(false);

    wobble->Rest();
    wobble->StartBreathing();
    if (tweenStart) {
        mover->SlideIn(mode, delayTime);
    } else {
        mover->PlaceAtOnce(mode);
    }
    if (hintArrows) {
        hintArrows->Prepare(mode);
    }
}

// A negative delay takes the control out of use but leaves it standing where it is, still shown,
// until Disable or Prepare. Otherwise it slides out and is switched off at the end.
void ControlButton::Hide(float delayTime) {
    if (!IsShown()) {
        return;
    }
    leaving = true;
    SetPressable(false);
    mover->StopFollowing();
    SetRaised(false);
    if (delayTime >= 0) {
        mover->SlideOut(delayTime, [this] { Disable(); });
    }
}

void ControlButton::Disable() {
    if (!IsShown()) {
        return;
    }
    mover->Owner().SetActive(false);
    mover->StopFollowing();
    wobble->Rest();
    if (hintArrows) {
        hintArrows->Disable();
    }
}

// Exactly 0 empties the control and exactly 1 completes it; 0.999 still shows the gauge. In
// between, a value from `minReadyPercent` on allows a press but leaves the colours of the reload:
// with a minimum of 0.3, 0.4 can be pressed and still looks unready.
void ControlButton::OnReady(float val, float minReadyPercent) {
    if (!IsShown()) {
        return;
    }
    if (val == 0) {
        BecomeUnready();
        fillImage->SetEnabled(true);
    } else if (val == 1) {
        BecomeReady(colorActive);
        fillImage->SetEnabled(false);
    } else if (val >= minReadyPercent) {
        ready = true;
        SetPressable(true);
    }
    fillImage->SetAmount(val);
}

// For a control that can be used before its gauge is full. Colours are set only when the gauge
// appears or `isReady` changes, so a gauge that appears on a ready control has a background at
// half brightness, and one that has recovered at three quarters.
void ControlButton::OnPartialReady(float percent, bool isReady) {
    if (!fillImage->IsEnabled()) {
        fillImage->SetEnabled(true);
        fillImage->SetColor(isReady ? colorActive : Color::WHITE);
        bckImage->SetColor(isReady ? Shaded(colorActive, FRESH_GAUGE_SHADE) : COLOR_DEACTIVE);
    }
    if (ready && !isReady) {
        BecomeUnready();
    } else if (!ready && isReady) {
        BecomeReady(Shaded(colorActive, RECOVERED_GAUGE_SHADE));
    }
    fillImage->SetAmount(percent);
}

void ControlButton::BecomeReady(Color background) {
    ready = true;
    SetPressable(true);
    bckImage->SetColor(background);
    fillImage->SetColor(colorActive);
    icon->SetColor(Color::WHITE);
    ShowHints(true);
}

void ControlButton::BecomeUnready() {
    // Cleared before the button is sent home, since SetRaised reads it on arrival to decide about
    // the hints.
    ready = false;
    SetPressable(false);
    bckImage->SetColor(COLOR_DEACTIVE);
    fillImage->SetColor(Color::WHITE);
    icon->SetColor(Color::BLACK);
    EndFollowing();
    wobble->TiltBack(false);
    ShowHints(false);
}

// A held button ignores being disabled unless `disableAnyway`; then it is released first, with its
// up action, so that no press is left open. Enabling has no effect until the control is ready.
void ControlButton::SetButtonEnabled(bool enabled, bool disableAnyway) {
    if (!enabled && pressed) {
        if (!disableAnyway) {
            return;
        }
        OnUp();
    }
    if (!enabled || ready) {
        SetPressable(enabled);
    }
}

void ControlButton::SetPressable(bool pressable) {
    // A reload that ends during the exit must not offer a press, which would call the button back.
    pressable = pressable && !leaving;
    // Just one of the two is enabled at a time, so the area takes over whenever the button gives
    // up its touches.
    button->SetEnabled(pressable);
    blockingArea->SetEnabled(!pressable);
}

void ControlButton::OnDown() {
    pressed = true;
    wobble->TiltDown();
    // Runs before `ready` is tested below: an action that empties the control also keeps it from
    // following the finger.
    Call(actionDown);
    // An unready button would only hop to the finger and straight home again.
    if (draggable && ready) {
        SetRaised(true);
        mover->FollowFinger();
    }
    anyPressed.Raise();
    VibrationUnit::Vibrate(PRESS_VIBRATION);
}

void ControlButton::OnUp() {
    // Cleared before the action runs, so that an action which forcibly disables the button does
    // not bring about a second release.
    pressed = false;
    wobble->TiltBack(true);
    Call(actionUp);
    EndFollowing();
    if (manualDeactivationOnMouseUp) {
        OnReady(0);
    }
}

// The button stays in the raised layer on its way home and goes back under its panel only on
// arrival.
void ControlButton::EndFollowing() {
    if (mover->IsFollowing()) {
        mover->MoveHome([this] { SetRaised(false); });
    }
}

// Moves the button and its children to the holder's layer as well as under it. Hints show only on
// a button that is lowered and ready.
void ControlButton::SetRaised(bool raised) {
    Node& holder = raised ? *selectedTransform : *panel;
    mover->Owner().SetParent(&holder, false);
    mover->Owner().SetLayerWithChildren(holder.Layer());
    ShowHints(!raised && ready);
}

void ControlButton::ShowHints(bool visible) {
    if (!hintArrows) {
        return;
    }
    if (visible) {
        hintArrows->Show();
    } else {
        hintArrows->Hide();
    }
}

void ControlButton::EnableShaking(float force) {
    wobble->Shake(force);
}

void ControlButton::SetRotation(uint8_t layerID, Vec3 rotation) {
    wobble->SetRotation(layerID, rotation);
}

Vec3 ControlButton::GetRotation(uint8_t layerID) const {
    return wobble->GetRotation(layerID);
}

void ControlButton::RestoreRotLayers() {
    wobble->RestoreRotLayers();
}

void ControlButton::StickToPos(Vec2 position, float time, Easing easing, Action onComplete,
                               bool returnToStdAfter) {
    if (returnToStdAfter) {
        // Takes the place of the caller's `onComplete`, which is then not called.
        onComplete = [this] { StickToPosStd(); };
    }
    mover->MoveTo(position, time, std::move(easing), std::move(onComplete));
}

void ControlButton::StickToPosStd() {
    mover->MoveHome();
}

} // namespace game
