#pragma once

#include <span>

#include "game/core/values/TransformValues.h"

namespace game {

// A path of straight pieces through the poses that some nodes had when it was made. Its lengths are taken
// from their local positions and its points from their world positions, so keep them under a plain parent.
class MyPath {
public:
    struct Pathpoint {
        TransformValues pose;
        TransformValues diff; // To the next point.
        float fromPercent = 0;
        float percentLength = 0;

        std::string ToString() const;
    };

    explicit MyPath(std::span<Node* const> pathTransforms);

    float distance() const { return pathLength; }
    const std::vector<Pathpoint>& pathpoints() const { return points; }

    // Puts `node` at that fraction of the path, clamped to 0..1. A kinematic rigid body goes with its node.
    void UpdateTransform(Node& node, float percent, Space space = Space::WORLD) const;

    bool affectPostion = true;
    bool affectRotation = true;
    bool affectScale = false;

private:
    TransformValues PoseAt(float percent) const;

    std::vector<Pathpoint> points;
    float pathLength = 0;
};

} // namespace game
