/*
 * Turns a press and release over the box area into a move to the neighbouring kind of box. Init
 * ties the button's events to the handlers, the menu says whether a change is allowed, and the
 * panel fades the arrows in and out.
 */
#include "game/inventory/loot_boxes/Swipe.h"

#include "engine/ui/Projection.h"
#include "game/core/sound/SoundPlayer.h"
#include "game/inventory/loot_boxes/LootBoxesMenuController.h"
#include "game/inventory/loot_boxes/modules/LootBoxSubMenu.h"

namespace game {
namespace {

constexpr float FADE_TIME = 0.25f;
constexpr float SHOW_UP_DELAY = 0.3f;

// In world units.
constexpr float SAME_X_OFFSET = 0.4f;
constexpr float ARROWS_TOUCH_X_OFFSET = 0.6f;

float Apart(float x, float otherX) {
    return std::abs(std::abs(x) - std::abs(otherX));
}

} // namespace

void Swipe::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("wrapper_leftArrow", wrapper_leftArrow);
    fields.Required("wrapper_rightArrow", wrapper_rightArrow);
}

void Swipe::Init() {
    arrows = FadeGroup(Owner());
    // A press made while the area is not listening is forgotten, so its release cannot change the
    // box.
    button->onDown = [this] { isTouched = IsListening(); };
    button->onUp = [this] { OnPointerUp(); };
    panel.Deact();
}

void Swipe::ShowUp() {
    // Repeated calls leave a running fade alone and do not restart its delay.
    if (!panel.IsOnOrShowing()) {
        arrows.SetOpacity(0);
        panel.Show(FADE_TIME, Easing::InOutQuad, SHOW_UP_DELAY);
    }
}

void Swipe::HideDown() {
    if (panel.IsOnOrShowing()) {
        panel.Hide(FADE_TIME, Easing::InOutQuad);
    }
}

bool Swipe::IsListening() const {
    return panel.IsOn() && LootBoxesMenuController::inst->CanChangeBoxType();
}

void Swipe::OnPointerUp() {
    LootBoxesMenuController& menu = *LootBoxesMenuController::inst;
    // Runs on every release, even one that moves nothing, because the item screen is closed by it.
    menu.OnTapComplete();
    // The exchange stands first so that the mark is cleared even when the release is refused.
    // Listening is asked again because the screen may have changed during the press.
    if (!std::exchange(isTouched, false) || !IsListening()) {
        return;
    }
    // Screen points are converted first, as the thresholds are in world units.
    const float from = ScreenToCanvasWorld(button->lastPos_down).x;
    const float to = ScreenToCanvasWorld(button->lastPos_up).x;
    const bool isTap = Apart(from, to) < SAME_X_OFFSET;
    // Dragging right brings in the left neighbour: from 1.0 to 2.5 the distance is 1.5, no tap,
    // and the side is -1.
    const int swiped = to > from ? -1 : 1;
    const int side = isTap ? ArrowAt(from) : swiped;
    if (side == 0) {
        return;
    }
    if (isTap) {
        SoundPlayer::inst()->PlayButtonClick();
    }
    // A current module exists here, since listening requires the screen to be on.
    const LootBoxSubMenu& current = *menu.currBuyModule();
    menu.SwitchToSubMenu(side < 0 ? *current.leftMenu : *current.rightMenu);
}

int Swipe::ArrowAt(float x) const {
    if (Apart(x, wrapper_leftArrow->Position().x) < ARROWS_TOUCH_X_OFFSET) {
        return -1;
    }
    return Apart(x, wrapper_rightArrow->Position().x) < ARROWS_TOUCH_X_OFFSET ? 1 : 0;
}

} // namespace game
