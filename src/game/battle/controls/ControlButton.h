#pragma once

#include <cstdint>

#include "engine/base/Signal.h"
#include "game/Prelude.h"
#include "game/battle/controls/ControlButtonPresentationMode.h"
#include "game/core/tween/Easing.h"

namespace engine {
class Image;
class InputArea;
} // namespace engine

namespace game {

class ControlButtonMover;
class ControlButtonWobble;
class HintArrows;
class MyButton;

// One of the fight's buttons: it reports the press and the release, and shows whether its action is ready.
// While it cannot be pressed, its blocking area keeps a press from steering the aim.
class ControlButton : public Component {
public:
    using Mode = ControlButtonPresentationMode;

    // A finger came down on one of the buttons, after its action has run. The aim waits longer before it
    // turns back after such a touch.
    static inline Signal<> anyPressed;

    void Bind(Fields& fields) override;

    // Once; it leaves the button hidden. Either action may be empty.
    void Init(Action onDown, Action onUp);

    // Shows it looking ready, but it takes no press before OnActivate or SetButtonEnabled.
    virtual void Prepare(bool tweenStart, float delayTime, Mode mode);
    void OnActivate() { SetPressable(true); }
    // With a negative delay it stays where it is, until Disable.
    void Hide(float delayTime);
    void Disable();

    // A reload: 0 is just used and 1 ready. In between only the gauge moves.
    void OnReady(float val, float minReadyPercent = 1);
    // A store of energy or rounds, whose gauge stays in sight until the next OnReady(1).
    void OnPartialReady(float percent, bool isReady);

    // Only a ready button is enabled. A held one is left alone, or with `disableAnyway` released first.
    void SetButtonEnabled(bool enabled, bool disableAnyway);

    void EnableShaking(float force);

    // The button's turn is the sum of three layers, by ControlButtonWobble's numbers: the press, the shake
    // and the breath.
    void SetRotation(uint8_t layerID, Vec3 rotation);
    Vec3 GetRotation(uint8_t layerID) const;
    void RestoreRotLayers();

    // For the tutorial's hand, which drags the button as a finger would.
    void StickToPos(Vec2 position, float time, Easing easing, Action onComplete, bool returnToStdAfter);
    void StickToPosStd();

    // The place of the layout in force, and where that layout comes in from. Setting the place moves the
    // default layout's.
    Vec2 posStd() const;
    Vec3 rotStd() const;
    void SetPosStd(Vec2 position);
    void SetRotStd(Vec3 rotation);
    Vec2 getPosPrepare() const;

    bool IsShown() const;
    bool IsReady() const { return ready; }

protected:
    virtual void OnDown();

    Ref<Image> icon;
    Color colorActive;

private:
    void OnUp();

    void BecomeReady(Color background);
    void BecomeUnready();
    void SetPressable(bool pressable);
    void EndFollowing();
    void SetRaised(bool raised);
    void ShowHints(bool visible);

    Ref<ControlButtonMover> mover;
    Ref<ControlButtonWobble> wobble;
    Ref<MyButton> button;
    Ref<InputArea> blockingArea;
    Ref<Image> bckImage;
    Ref<Image> fillImage;
    Ref<HintArrows> hintArrows; // May be absent.
    Ref<Node> panel;
    Ref<Node> selectedTransform; // Takes the button while it follows the finger, and draws it on top.
    bool draggable = false;
    bool manualDeactivationOnMouseUp = false;

    Action actionDown;
    Action actionUp;
    bool ready = false;
    bool pressed = false;
    bool leaving = false;
};

} // namespace game
