/*
 * Turns the ring by one press and its release. The press is noted only while the panel is fully on
 * and the map takes clicks, and the release checks both again before it acts. The length of the
 * way decides between a swipe and a tap, and only a tap needs an arrow's zone.
 */
#include "game/worldmap/screen/PlanetSwipe.h"

#include "engine/ui/Projection.h"
#include "game/player/items/EquipSlotsController.h"
#include "game/ui/buttons/MyButton.h"
#include "game/worldmap/planets/PlanetsSceneController.h"
#include "game/worldmap/screen/PlanetsMenu.h"
#include "game/worldmap/weaken/EnemyWeaken_main.h"

namespace game {
namespace {

constexpr float FADE_TIME = 0.25f;
constexpr float SHOW_DELAY = 0.3f;
constexpr float SHAKE_REACH = 10;
constexpr float SAME_X_OFFSET = 0.4f; // In the canvas camera's world units.

bool IsOn(const Node& zone, Vec2 screenPoint) {
    return Covers(zone, zone.LocalRect(), screenPoint);
}

} // namespace

void PlanetSwipe::Bind(Fields& fields) {
    fields.Required("button", button);
    fields.Required("rt_fx_arrow_left", rt_fx_arrow_left);
    fields.Required("rt_fx_arrow_right", rt_fx_arrow_right);
    fields.Required("rt_tapLeft", rt_tapLeft);
    fields.Required("rt_tapRight", rt_tapRight);
}

void PlanetSwipe::Init() {
    images = FadeGroup(Owner());
    button->onDown = [this] { isPressed = IsListening(); };
    button->onUp = [this] { OnRelease(); };
    panel.onShown = [this] { tween_arrowsShake.Start(); };
    panel.onHidden = [this] { tween_arrowsShake.Break(); };
    panel.Deact();
}

void PlanetSwipe::ShowUp() {
    if (!panel.IsOnOrShowing()) {
        isPressed = false;
        images.SetOpacity(0);
        // Puts the arrows back at rest, as the last shake may have been broken off midway.
        ShakeArrows(0);
        panel.Show(FADE_TIME, Easing::InOutQuad, SHOW_DELAY);
    }
}

void PlanetSwipe::HideDown() {
    if (panel.IsOnOrShowing()) {
        panel.Hide(FADE_TIME, Easing::InOutQuad);
    }
}

bool PlanetSwipe::IsListening() const {
    return panel.IsOn() && PlanetsMenu::inst->CanClick();
}

void PlanetSwipe::OnRelease() {
    // The exchange clears the press even when the release is refused, so it cannot count for a
    // later one.
    if (!std::exchange(isPressed, false) || !IsListening()) {
        return;
    }
    // Any accepted release ends select mode, even one that turns nothing.
    EnemyWeaken_main::inst->ToggleTapToSelectMode(false, false);
    const Vec2 press = button->lastPos_down;
    // A swipe is told by how far the finger went, so one across the middle of the screen counts too.
    const float way = ScreenToCanvasWorld(button->lastPos_up).x - ScreenToCanvasWorld(press).x;
    const bool isSwipe = std::abs(way) >= SAME_X_OFFSET;
    if (isSwipe || IsOn(*rt_tapLeft, press) || IsOn(*rt_tapRight, press)) {
        // A way from 1.0 to 0.5 is -0.5, long enough for a swipe, and gives true like a tap on the
        // right arrow. At -0.3 it is a tap, judged by where the finger went down.
        PlanetsSceneController::inst->TogglePlanet(isSwipe ? way < 0 : IsOn(*rt_tapRight, press));
        PlanetsMenu::inst->OnScreenTapOrSwipe();
    }
}

// Each arrow rests at the middle of its parent.
void PlanetSwipe::ShakeArrows(float progress) {
    // The arrows move in mirror image: a Bounce of 0.5 puts the left one at 5 and the right one at
    // -5.
    const float shift = SHAKE_REACH * EquipSlotsController::Bounce(progress);
    rt_fx_arrow_left->SetAnchoredPosition({shift, 0});
    rt_fx_arrow_right->SetAnchoredPosition({-shift, 0});
}

} // namespace game
