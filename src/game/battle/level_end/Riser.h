#pragma once

#include "game/ui/panels/SlidingPanel.h"

namespace game {

// A piece of an end screen that rises from below the edge to where content put it, and sinks again. One that
// `settles` keeps its buttons from clicking until it has rested that long, so that a tap meant for what was
// there before never buys what has just come.
class Riser : public Component {
public:
    void Bind(Fields& fields) override;

    void Show();
    void Hide();
    // Switched on where it stands, or off at once.
    void SetEnabled(bool enabled);
    // Neither below the edge nor on its way there.
    bool IsUp() const;

    // Runs when it has come to rest at the top.
    Action onShown;
    Action onHidden;

private:
    void OnCreate() override;

    void Place(float shown);
    void LetPress(bool allowed);
    Routine Settle();

    float hiddenY = -700;
    float delay = 0; // Before it rises, so that the pieces of a screen come one after another.
    float showUpTime = 0.5f;
    float hideDownTime = 0.3f;
    Easing showUpCurve;
    float settle = 0; // Real seconds.

    Vec2 shownPosition;
    float topY = 0; // Of the run under way: it sinks from wherever it has got to.
    SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
    RoutineHandle settling;
};

} // namespace game
