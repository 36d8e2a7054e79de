#pragma once

#include "game/core/tween/TweenValue.h"

namespace game {

// The gift button's look while it cools down: an arrow that makes a turn and rests.
class IAP_ACB_ModuleCooldown : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("rt_arrow", rt_arrow); }

private:
    static constexpr float REST_TIME = 0.4f;

    void OnEnable() override {
        Turn(0);
        tween_rotateArrow.looping = Tween::Looping::REPEAT;
        tween_rotateArrow.startState = Tween::State::DELAY;
        tween_rotateArrow.SetDelay(REST_TIME);
        tween_rotateArrow.Start();
    }

    void OnDisable() override { tween_rotateArrow.Break(); }

    void Turn(float share) { rt_arrow->SetLocalAngles({0, 0, -360 * share}); }

    Ref<Node> rt_arrow;

    TweenValue tween_rotateArrow{1, [this](float v) { Turn(v); }};
};

} // namespace game
