#pragma once

#include "game/Prelude.h"

namespace game {

class MyButton;

// A back button over a shield that keeps presses from the screen beneath. Both are off until a screen
// asks for them.
class MainScreenButtonsController : public Component {
public:
    static inline Ref<MainScreenButtonsController> inst;

    void Bind(Fields& fields) override;

    void ActivateBackButton(Action onClickAction);
    void DeactBackButton();

private:
    void OnCreate() override;

    void Switch(bool on, Action onUp);

    Ref<Node> imgCollider;
    Ref<MyButton> backButton;
};

} // namespace game
