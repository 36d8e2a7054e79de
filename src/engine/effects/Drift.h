#pragma once

#include "engine/effects/Cycle.h"
#include "engine/scene/Component.h"

namespace engine {

// Carries its node along a straight line and starts over: traffic, clouds, a conveyor belt.
class Drift : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void Update() override;

    Cycle cycle;
    Vec3 move{0};
    std::optional<Curve> pace;

    Vec3 start{0};
};

} // namespace engine
