#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// What the robot hangs from in first person. Aiming a sword rolls it, and the arms with it, about the
// line of sight.
class PlayerRobotParent : public Component {
public:
    static inline Ref<PlayerRobotParent> inst;

    // Returns the new angles.
    Vec3 Roll(float degrees);
    void RollBack(bool delay);
    void StopRollingBack() { tweenRollBack.Break(); }

private:
    void OnCreate() override;

    Vec3 rolledFrom;
    TweenValue tweenRollBack{1, 0, 0.681f, [this](float v) { Owner().SetLocalAngles(rolledFrom * v); },
                             Easing::InOutQuad};
};

} // namespace game
