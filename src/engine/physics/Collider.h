#pragma once

#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace engine {

// A shape that the queries of Physics can find while it is enabled and its node is active. It is looked
// at only when a query runs, so it follows its bone without lag and costs nothing in between.
class Collider : public Component {
public:
    void Bind(Fields& fields) override;

    // These two work on a disabled or inactive collider too.
    Bounds WorldBounds();
    std::vector<Volume> Volumes();

    // Grows each shape about its own middle, which stays where it is on the node.
    void Grow(float factor);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitShapes();

    std::vector<ColliderShape> shapes{ColliderShape()};
};

} // namespace engine
