#include "engine/ui/Button.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float STIFFNESS = 900;
constexpr float DAMPING = 22;
constexpr float LONGEST_STEP = 1.0f / 40; // The spring would blow up in a long frame.
constexpr float AT_REST = 0.01f;
constexpr float FIRST_DEPTH = 0.6f; // So that even a tap of one frame is seen.
constexpr float PRESSED_DARKENING = 0.16f;
constexpr float DIMMED_BRIGHTNESS = 0.72f;

} // namespace

void Button::Bind(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("reach", reach);
    fields.Optional("squash", squash);
    fields.Check(squash >= 0 && squash <= 0.5f, "squash must be from 0 to 0.5");
}

// As large as the button at rest, or a press near its edge would slip off as it sinks.
Rect Button::PressRect() const {
    const Rect rect = reach.Grow(Owner().LocalRect());
    return {rect.min / shownFactor, rect.max / shownFactor};
}

void Button::OnPointerDown(Vec2) {
    pressBeganOff = !interactable;
    if (interactable && squash > 0) {
        held = true;
        depth = FIRST_DEPTH;
    }
}

void Button::OnPointerUp(Vec2) {
    held = false;
}

void Button::OnClick() {
    if (!std::exchange(pressBeganOff, false) && interactable) {
        Call(onClick);
    }
}

void Button::OnDisable() {
    held = false;
    depth = speed = 0;
    ShowDepth();
}

void Button::Layout() {
    MoveSpring();
    ShowDepth();
}

void Button::MoveSpring() {
    const float step = std::min(Time::UnscaledDelta(), LONGEST_STEP);
    speed += (STIFFNESS * ((held ? 1.0f : 0.0f) - depth) - DAMPING * speed) * step;
    depth += speed * step;
    if (!held && std::abs(depth) < AT_REST && std::abs(speed * LONGEST_STEP) < AT_REST) {
        depth = speed = 0;
    }
}

void Button::ShowDepth() {
    // The game pulses and pops its buttons too: a scale that is not the one left here is the new rest.
    if (Owner().LocalScale() != restingScale * shownFactor) {
        restingScale = Owner().LocalScale();
        shownFactor = 1;
    }
    if (std::exchange(shownFactor, ScaleFactor()) != ScaleFactor()) {
        Owner().SetLocalScale(restingScale * shownFactor);
    }

    const bool dimmed = !interactable && squash > 0;
    const float brightness = dimmed ? DIMMED_BRIGHTNESS : 1 - PRESSED_DARKENING * Clamp01(depth);
    if (std::exchange(shownBrightness, brightness) != brightness) {
        if (auto* image = Owner().Get<Image>()) {
            image->SetBrightness(brightness);
        }
    }
}

} // namespace engine
