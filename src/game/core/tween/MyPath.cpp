/*
 * Records the poses of a row of nodes and places another node along them by straight
 * interpolation. The constructor measures the pieces and turns their lengths into shares of the
 * whole; UpdateTransform then finds the piece for a percent and applies the parts of the pose that
 * its flags allow.
 */
#include "game/core/tween/MyPath.h"

#include "game/core/tween/PathPointSettings.h"
#include "game/core/values/ValueText.h"

namespace game {
namespace {

TransformValues PoseOf(const Node& node) {
    const auto* settings = node.Get<PathPointSettings>();
    return TransformValues(node.Position(), settings ? settings->rotationOptional : Tween::GetRotation(node),
                           node.LocalScale());
}

} // namespace

std::string MyPath::Pathpoint::ToString() const {
    return fmt::format("from percent {}, percent length {}, pos {}, pos diff {}", fromPercent, percentLength,
                       ToText(pose.position), ToText(diff.position));
}

MyPath::MyPath(std::span<Node* const> pathTransforms) {
    for (size_t i = 0; i < pathTransforms.size(); ++i) {
        const Node& here = *pathTransforms[i];
        // The last node is paired with itself, which gives it a length of 0.
        const Node& next = *pathTransforms[std::min(i + 1, pathTransforms.size() - 1)];
        const float length = glm::distance(here.LocalPosition(), next.LocalPosition());
        points.push_back({PoseOf(here), PoseOf(next) - PoseOf(here), pathLength, length});
        pathLength += length;
    }
    // Until here both fields hold distances, as the total was not yet known. Pieces of 3 and 1
    // become starts of 0, 0.75 and 1.
    for (Pathpoint& point : points) {
        if (pathLength > 0) {
            point.fromPercent /= pathLength;
            point.percentLength /= pathLength;
        }
    }
}

TransformValues MyPath::PoseAt(float percent) const {
    // Written as a negation so that NaN also gives the first pose. The points must not be empty.
    if (!(percent > 0) || pathLength == 0) {
        return points.front().pose;
    }
    if (percent >= 1) {
        return points.back().pose;
    }
    // Takes the last point that starts at or before `percent`, which skips coinciding nodes and so
    // avoids dividing by a zero length. With starts 0, 0.75 and 1, 0.875 lies halfway along the
    // second piece.
    const Pathpoint& point = *(std::ranges::upper_bound(points, percent, {}, &Pathpoint::fromPercent) - 1);
    return point.pose + point.diff * ((percent - point.fromPercent) / point.percentLength);
}

void MyPath::UpdateTransform(Node& node, float percent, Space space) const {
    if (points.empty()) {
        return;
    }
    const TransformValues pose = PoseAt(percent);
    if (affectPostion) {
        space == Space::LOCAL ? node.SetLocalPosition(pose.position) : node.SetPosition(pose.position);
    }
    if (affectRotation) {
        space == Space::LOCAL ? node.SetLocalAngles(pose.rotation) : node.SetAngles(pose.rotation);
    }
    if (affectScale) {
        // Local in either space, as PoseOf read it.
        node.SetLocalScale(pose.scale);
    }
}

} // namespace game
