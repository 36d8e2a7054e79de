#pragma once

#include "game/ui/buttons/MyButton.h"
#include "game/ui/panels/FadeGroup.h"
#include "game/ui/panels/SlidingPanel.h"

namespace game {

// The area over the boxes that turns them, by a swipe or by a tap near one of its two arrows.
class Swipe : public Component {
public:
    void Bind(Fields& fields) override;
    void Init();

    void ShowUp();
    void HideDown();
    bool IsShown() const { return panel.IsOn(); }

private:
    bool IsListening() const;
    void OnPointerUp();
    // -1 for the left neighbour, 1 for the right one and 0 for neither.
    int ArrowAt(float x) const;

    Ref<MyButton> button;
    Ref<Node> wrapper_leftArrow;
    Ref<Node> wrapper_rightArrow;

    bool isTouched = false; // By a press that began while it was listening.
    FadeGroup arrows;
    SlidingPanel panel{*this, [this](float shown) { arrows.SetOpacity(shown); }};
};

} // namespace game
