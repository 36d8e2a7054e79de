#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Turns its node steadily about its own axes: a fan, a radar dish, rays behind a prize.
class Spin : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void Update() override;

    Vec3 degreesPerSecond{0};
};

} // namespace engine
