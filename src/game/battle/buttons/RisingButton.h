#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace game {

class MyButton;

// A large button that rises from below the screen, stands clear of the banner, and sinks away again.
// It only takes a press while it stands still.
class RisingButton : public Component {
public:
    void Bind(Fields& fields) override;

    const FlowChecker& flowChecker() const { return panel; }

    // Each is ignored unless the button is at rest at the other end.
    void Show();
    void Hide();

    // Gone at once.
    void Deact() { panel.Deact(); }

    // Looks again at whether a banner takes up the bottom of the screen.
    void UpdatePos_main();

protected:
    // The derived class's Init calls this once.
    void InitButton();

private:
    virtual void OnPressed() = 0;

    void Place(float shown);

    Ref<Node> rt_wrapper;
    Ref<MyButton> button;
    float time_show = 0.4f;
    float time_hide = 0.25f;
    float posY_hidden = -600;
    float stdPosY_ads = 0;

    float stdPosY_noAds = 0; // Where content put it.
    float posY_shown = 0;
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
};

} // namespace game
