#pragma once

#include "engine/effects/Cycle.h"
#include "engine/scene/Component.h"

namespace engine {

// Swings its node to either side of its resting pose: a bobbing buoy, a waving flag, a pulsing lamp.
class Sway : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void Update() override;

    Cycle cycle;
    std::optional<Vec3> move;
    std::optional<Vec3> turn;
    std::optional<Vec3> grow;

    Vec3 restPosition{0};
    Quat restRotation;
    Vec3 restScale{1};
};

} // namespace engine
