#pragma once

#include "game/core/tween/TweenValue.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// The rounds left in a magazine, inside a drum that turns once for each shot.
class RoundsCounter : public Component {
public:
    void Bind(Fields& fields) override;

    // A shot during a turn queues one more turn, and no more than one.
    void Show(int rounds, bool turn);

private:
    void OnCreate() override;

    void Turn(float progress) { rotatorTransform->SetLocalAngles({0, 0, -360 * progress}); }

    Ref<Node> rotatorTransform;
    Ref<Text> roundsTmp;
    bool rotateOneMoreTime = false;
    TweenValue tweenRotator{0.2f, [this](float progress) { Turn(progress); }};
};

} // namespace game
