/*
 * Pointer events reach their slots through Forward, which drops them while ignoreInput is set; the
 * per-frame slots run regardless. A press raises its signal and hides the income popup even then.
 */
#include "game/battle/input/InputListener.h"

#include "engine/ui/InputArea.h"
#include "game/ui/popups/Income.h"

namespace game {

void InputListener::Bind(Fields& fields) {
    fields.Optional("ignoreInput", ignoreInput);
}

void InputListener::OnCreate() {
    inst = this;
    inputAreaCollider = &Owner().Require<InputArea>();
    inputAreaCollider->onDown = [this] { OnMouseDown(); };
    // The slot is read when the event comes, so handlers can be swapped without wiring the area
    // again.
    inputAreaCollider->onDrag = [this] { Forward(MouseDrag_delegate); };
    inputAreaCollider->onUp = [this] { Forward(MouseUp_delegate); };
}

void InputListener::UpdateInputAreaSize() {
    inputAreaCollider->SetSize(Owner().Parent()->LocalRect().Size());
}

void InputListener::ClearSlots() {
    MouseDown_delegate = nullptr;
    MouseDrag_delegate = nullptr;
    MouseUp_delegate = nullptr;
    Update_delegate = nullptr;
    FixedUpdate_delegate = nullptr;
}

void InputListener::OnMouseDown() {
    pressedBehind.Raise();
    Income::inst->HideDown(true);
    Forward(MouseDown_delegate);
}

void InputListener::Forward(const Action& slot) const {
    if (!ignoreInput) {
        Call(slot);
    }
}

} // namespace game
