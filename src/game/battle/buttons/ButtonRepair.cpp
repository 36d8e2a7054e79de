#include "game/battle/buttons/ButtonRepair.h"

#include "game/core/GameLoop.h"
#include "game/core/tween/TweenController.h"

namespace game {
namespace {

constexpr float MENU_DELAY = 0.8f;

Routine ShowMenuAfterRepair() {
    co_await Seconds(MENU_DELAY);
    GameLoop::menuAsked.Raise();
}

} // namespace

void ButtonRepair::Init() {
    inst = this;
    InitButton();
}

void ButtonRepair::OnPressed() {
    pressed.Raise();
    Hide();
    // On the tween host, since this node is switched off before the wait is over.
    TweenController::inst->StartRoutine(ShowMenuAfterRepair());
}

} // namespace game
