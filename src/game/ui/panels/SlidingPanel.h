#pragma once

#include "game/core/FlowChecker.h"
#include "game/core/tween/TweenValue.h"

namespace game {

// The coming and going that every screen shares: it switches the screen's node on, runs one tween
// forward to show and backward to hide, and switches the node off again. The owner says how the screen
// looks at each value from 0 (hidden) to 1 (shown), and guards Show and Hide as it sees fit:
//
//     SlidingPanel panel{*this, [this](float shown) { Place(shown); }};
//
//     if (panel.IsOff()) {
//         panel.Show(0.4f, Easing::OutBack);
//     }
class SlidingPanel : public FlowChecker {
public:
    SlidingPanel(Component& owner, TweenValue::Update place);

    void Show(float time, Easing easing = {}, float delay = -1);
    void Hide(float time, Easing easing = {}, float delay = -1);

    // While it is showing: keeps the action for the moment that it is shown, and returns true.
    bool PutOffUntilShown(Action action);

    // At once, and without the callbacks.
    void Deact();

    Ref<Node> node; // What is switched on and off; the owner's own node unless set.
    Action onShown;
    Action onHidden;  // After the node is off.
    TweenValue tween; // For its clock and events; the panel sets the rest.

private:
    Node& Switched() const { return node ? *node : owner.Owner(); }
    void Run(Tween::Direction direction, float time, Easing easing, float delay);
    void Settle();

    Component& owner;
    Action putOff;
};

} // namespace game
