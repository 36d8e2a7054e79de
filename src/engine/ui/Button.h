#pragma once

#include "engine/base/Action.h"
#include "engine/ui/Insets.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A push button, which sinks and darkens under the finger and springs back. It has two switches: disabled,
// it hears nothing; not interactable, it is dimmed and never clicks, but still gets the down and up calls.
// Nor does a press click that began while it was not interactable, whenever the finger comes up.
class Button : public PointerHandler {
public:
    void Bind(Fields& fields) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable) { interactable = isInteractable; }

    Rect PressRect() const override;
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnClick() override;

    Action onClick;

protected:
    void OnDisable() override;

private:
    void Layout() final;

    void MoveSpring();
    void ShowDepth();
    float ScaleFactor() const { return 1 - squash * depth; }

    Insets reach;
    float squash = 0.08f;
    bool interactable = true;

    bool held = false;
    bool pressBeganOff = false; // The press under way began while it was not interactable.
    float depth = 0;            // 1 is pressed right in; the spring overshoots both ends.
    float speed = 0;
    float shownBrightness = 1;
    float shownFactor = 1;
    Vec3 restingScale{1};
};

} // namespace engine
