/*
 * Moves the content up and down under a drag, the wheel or its own momentum. BeginDrag stores a
 * grip, the offset between pointer and content, and while it is set the wheel and coasting keep
 * still. Without a grip, LateUpdate coasts on the velocity that Drag measured. Overshoot defines
 * the allowed range for all of them, and they move the content through SetPosition.
 */
#include "engine/ui/ScrollView.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

// Rates are per second: what they act on falls to 1/e in the inverse of that time.
constexpr float FRICTION = 2.6f;
constexpr float FRICTION_PAST_END = 28;
constexpr float RETURN_RATE = 12;
constexpr float VELOCITY_SMOOTHING = 20;

constexpr float LEAST_SPEED = 4;
constexpr float LEAST_OVERSHOOT = 0.1f;
constexpr float MOST_STRETCH = 160;
constexpr float WHEEL_STEP = 70;
// After a long frame, coasting goes on by no more than this many seconds.
constexpr float LONGEST_STEP = 0.05f;

// The further it is pulled, the less it gives.
float Stretched(float pull) {
    // Gives half of a small pull and nears MOST_STRETCH without reaching it: a pull of 320 gives
    // 80.
    return pull * MOST_STRETCH / (2 * MOST_STRETCH + std::abs(pull));
}

float PullFor(float stretch) {
    // The inverse of Stretched: a stretch of 80 gives 320 again. The lower limit keeps the divisor
    // positive when the stretch is at MOST_STRETCH or beyond.
    return 2 * MOST_STRETCH * stretch / std::max(MOST_STRETCH - std::abs(stretch), 1.0f);
}

} // namespace

void ScrollView::Bind(Fields& fields) {
    fields.Optional("content", content);
    fields.Optional("extra", extra);
    fields.Optional("elastic", elastic);
}

void ScrollView::SetContent(Node* newContent) {
    content = newContent;
    // The grip and the velocity were measured on the old content.
    grip.reset();
    velocity = 0;
}

void ScrollView::BeginDrag(Vec2 screenPoint) {
    if (content) {
        const float stretch = Overshoot(Position());
        // Puts the pull in place of the visible stretch, since Drag will stretch it again;
        // otherwise content caught past its end would jump.
        grip = Position() - stretch + PullFor(stretch) - HeightInWindow(screenPoint);
    }
}

void ScrollView::Drag(Vec2 screenPoint) {
    if (!grip || !content) {
        return;
    }
    const float wanted = *grip + HeightInWindow(screenPoint);
    const float pull = Overshoot(wanted);
    // `wanted - pull` is the nearest allowed position.
    const float y = wanted - pull + (elastic ? Stretched(pull) : 0);
    if (const float step = Time::UnscaledDelta(); step > 0) {
        // The old velocity fades at the same pace at any frame rate: at a step of 1/60 about 0.72
        // of it stays. This must precede SetPosition, after which the difference would be gone.
        velocity = Lerp((y - Position()) / step, velocity, std::exp(-VELOCITY_SMOOTHING * step));
    }
    SetPosition(y);
}

void ScrollView::TurnWheel(float notches) {
    if (content && !grip) {
        const float wanted = Position() - notches * WHEEL_STEP;
        // The wheel stops at the ends, even in an elastic view.
        SetPosition(wanted - Overshoot(wanted));
        velocity = 0;
    }
}

void ScrollView::OnDisable() {
    grip.reset();
    velocity = 0;
}

void ScrollView::LateUpdate() {
    if (content && !grip) {
        Coast(std::min(Time::UnscaledDelta(), LONGEST_STEP));
    }
}

void ScrollView::Coast(float step) {
    const float y = Position() + velocity * step;
    const float overshoot = Overshoot(y);
    // A smaller overshoot is dropped at once, so the content lands exactly on its end.
    const bool springs = elastic && std::abs(overshoot) > LEAST_OVERSHOOT;
    SetPosition(y - overshoot + (springs ? overshoot * std::exp(-RETURN_RATE * step) : 0));

    velocity *= std::exp(-(springs ? FRICTION_PAST_END : FRICTION) * step);
    // Without elasticity, meeting an end also ends the movement.
    if (std::abs(velocity) < LEAST_SPEED || (!elastic && overshoot != 0)) {
        velocity = 0;
    }
}

// This and the helpers below need a content with a parent; callers test the content first.
float ScrollView::Position() const {
    return content->AnchoredPosition().y;
}

void ScrollView::SetPosition(float y) {
    if (y != Position()) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, y});
    }
}

// Content shorter than the window rests at its top.
float ScrollView::Overshoot(float y) const {
    const Rect window = content->Parent()->LocalRect();
    const float scale = content->LocalScale().y;
    const float top = content->LocalPosition().y + content->LocalRect().max.y * scale;
    // The position at which the content's top meets the window's top: where it is now plus the gap
    // between them.
    const float first = Position() + window.max.y - top;
    // Content of 500 in a window of 300, with no extra, may rise by 200. The result is then
    // negative before the top end, positive past the bottom end and 0 between.
    const float range = std::max(content->Size().y * scale + extra - window.Size().y, 0.0f);
    return y - std::clamp(y, first, first + range);
}

float ScrollView::HeightInWindow(Vec2 screenPoint) const {
    // A window that is seen edge-on counts as height 0.
    return ScreenToLocal(*content->Parent(), screenPoint).value_or(Vec2(0)).y;
}

} // namespace engine
