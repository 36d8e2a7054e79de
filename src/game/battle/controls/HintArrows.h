#pragma once

#include <array>

#include "game/battle/controls/ControlButtonPresentationMode.h"
#include "game/core/tween/TweenValue.h"

namespace game {

class HintArrowParent;

// Four arrows around a button, which blink one after the other to say that it can be dragged.
class HintArrows : public Component {
public:
    void Bind(Fields& fields) override;

    void Init();
    // Turns the group for the layout, shows it and starts the blinking.
    void Prepare(ControlButtonPresentationMode mode);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Hides it and stops the blinking.
    void Disable();

    Vec3 GetRot(ControlButtonPresentationMode mode) const;

private:
    void SetVisible(bool isVisible);

    std::array<Ref<HintArrowParent>, 4> arrowParents;
    Vec3 rotAlt;
    Vec3 rotStd;
    bool visible = true;
    TweenValue tweenArrowsBlink{0.55f};
};

} // namespace game
