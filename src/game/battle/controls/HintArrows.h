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
    void Prepare(ControlButtonPresentationMode mode);
    void Disable();

private:
    std::array<Ref<HintArrowParent>, 4> arrowParents;
    Vec3 rotAlt;
    Vec3 rotStd;
    TweenValue tweenArrowsBlink{0.55f};
};

} // namespace game
