/*
 * Lets the base button handle each event first, then stores the position before the callback runs,
 * so that the callback can read it.
 */
#include "game/ui/buttons/MyButton.h"

namespace game {

void MyButton::OnPointerDown(Vec2 position) {
    Button::OnPointerDown(position);
    lastPos_down = position;
    Call(onDown);
}

void MyButton::OnPointerUp(Vec2 position) {
    Button::OnPointerUp(position);
    lastPos_up = position;
    Call(onUp);
}

} // namespace game
