#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Springs its node into place whenever it is switched on, from another size or from off to one side. It runs
// in real time, so it also serves what opens over a frozen game.
class Entrance : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void Place();

    float scale = 1;
    Vec2 offset{0};
    float time = 0.25f;
    float delay = 0;

    Vec3 restingScale{1};
    Vec2 restingPosition{0};
    float elapsed = 0;
};

} // namespace engine
