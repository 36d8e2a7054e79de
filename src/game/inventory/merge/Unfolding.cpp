/*
 * Turns the sliding panel's progress into the look of the box: Open and Close only start the panel
 * with a total time, and the panel then calls Place, which sets width, height, content and mask
 * for that moment.
 */
#include "game/inventory/merge/Unfolding.h"

#include "engine/ui/Mask.h"

namespace game {
namespace {

struct Timing {
    float spread = 0;
    float unfold = 0;

    constexpr float Total() const { return spread + unfold; }
};

constexpr Timing OPENING{.spread = 0.2f, .unfold = 0.45f};
constexpr Timing CLOSING{.spread = 0.09f, .unfold = 0.13f};

constexpr float HEIGHT_MIN = 60;
constexpr float HEIGHT_STD = 380;
constexpr float CONTENT_DROP = 100;

} // namespace

void Unfolding::Bind(Fields& fields) {
    fields.Required("box", box);
    fields.Required("window", window);
    fields.Required("content", content);
}

void Unfolding::Open() {
    panel.Show(OPENING.Total());
}

void Unfolding::Close() {
    panel.Hide(CLOSING.Total());
}

void Unfolding::Place(float shown) {
    const Timing timing = panel.IsHiding() ? CLOSING : OPENING;
    const float seconds = shown * timing.Total();
    // The width finishes before the height begins. When opening, half shown is 0.325 of 0.65
    // seconds: the width is full, and the height is 0.125 / 0.45, about 0.28, before easing.
    const float width = Easing::InOutQuad(Clamp01(seconds / timing.spread));
    const float height = Easing::InOutQuad(Clamp01((seconds - timing.spread) / timing.unfold));

    box->SetLocalScale({width, 1, 1});
    box->SetSizeDelta({box->SizeDelta().x, Lerp(HEIGHT_MIN, HEIGHT_STD, height)});
    content->SetActive(height > 0);
    content->SetAnchoredPosition({0, CONTENT_DROP * (1 - height)});
    window->SetEnabled(shown < 1);
}

} // namespace game
