#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// The vanes around a plasma gun's muzzle. They spin up while it charges, and the shot throws them open
// into the pose of the node's PoseBlend.
class PlasmaWings : public Component {
public:
    void Bind(Fields& fields) override;

    void SpinUp(float time);
    void Stop();
    void ThrowOpen();

private:
    void Update() override;
    void Open(float share);

    float rotSpeedMax = 1080;
    float rotSpeed = 0;
    TweenValue tweenSpinUp{1, [this](float share) { rotSpeed = rotSpeedMax * share; }};
    TweenValue tweenOpen{1, [this](float share) { Open(share); }};
};

} // namespace game
