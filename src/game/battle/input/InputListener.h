#pragma once

#include "engine/base/Signal.h"
#include "game/Prelude.h"

namespace engine {
class InputArea;
}

namespace game {

// The input area behind the whole interface. It passes the pointer and the per-frame calls on to five
// slots, which the current game state fills or clears.
class InputListener : public Component {
public:
    static inline Ref<InputListener> inst;

    // Raised as the pointer goes down behind the interface, before the slot hears of it: what lies open
    // over the scene folds.
    static inline Signal<> pressedBehind;

    void Bind(Fields& fields) override;

    void ClearSlots();

    // Stretches the area over the whole of the canvas that holds it.
    void UpdateInputAreaSize();

    // The handlers read the pointer's position for themselves.
    Action MouseDown_delegate;
    Action MouseDrag_delegate;
    Action MouseUp_delegate;
    Action Update_delegate;
    Action FixedUpdate_delegate;

private:
    void OnCreate() override;
    void OnStart() override { UpdateInputAreaSize(); }
    void Update() override { Call(Update_delegate); }
    void FixedUpdate() override { Call(FixedUpdate_delegate); }

    void OnMouseDown();
    void Forward(const Action& slot) const;

    Ref<InputArea> inputAreaCollider;
    bool ignoreInput = false;
};

} // namespace game
