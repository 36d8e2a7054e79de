#pragma once

#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

// One line of a battle lesson, with its arrows. It slides in from the left in real time, since a lesson
// stops the game's, and fades where it stands.
class TutorialHint : public Component {
public:
    void Bind(Fields& fields) override;

    void Show(float time);
    void Hide();

    // Until its fade is over.
    bool IsShown() const { return !panel.IsOff(); }

private:
    void OnCreate() override;

    void Slide(float shown);

    bool followsControls = false; // It counts its height from the control panel's.

    Vec2 restingPosition;
    FadeGroup parts;
    SlidingPanel panel{*this, {}};
};

} // namespace game
