#pragma once

#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

class MyButton;

// An end of a fight that makes an offer: it darkens the screen, and only after a while shows the plain
// button that declines.
class OfferPanel : public Component {
public:
    void Bind(Fields& fields) override;

    // Whether the choice is still open. Nothing on the panel acts otherwise.
    bool menuActive() const { return active; }
    // Closes the choice and takes the plain button away at once.
    void Deact();

protected:
    void OnCreate() override;

    void Open();
    void Close();

private:
    virtual void Decline() = 0;

    Routine ShowDullButtonLater();

    Ref<MyButton> dull_btn;
    float dull_delay = 1.75f;
    float dull_showUpTime = 0.3f;

    bool active = false;
    RoutineHandle dullWait;
    FadeGroup dullLook;
    SlidingPanel dullPanel{*this, [this](float shown) { dullLook.SetOpacity(shown); }};
};

} // namespace game
