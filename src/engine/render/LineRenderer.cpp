/*
 * Carries its points from the node's space into the world and has the ribbon draw through them.
 */
#include "engine/render/LineRenderer.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void LineRenderer::Bind(Fields& fields) {
    fields.Optional("points", points);
    ribbon.Bind(fields);
}

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2) {
        return;
    }
    std::vector<Ribbon::Point> path;
    for (const Vec3& point : points) {
        // Runs from 0 to 1, as 0, 0.5, 1 for three points; the check above prevents division by
        // zero.
        const float along = static_cast<float>(path.size()) / static_cast<float>(points.size() - 1);
        path.push_back({Vec3(Owner().WorldMatrix() * Vec4(point, 1)), along});
    }
    ribbon.Draw(list, path);
}

} // namespace engine
