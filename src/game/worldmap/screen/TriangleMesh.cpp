/*
 * Draws a single triangle from a base centred on its own node to the projected position of a scene
 * node, worked out afresh at each draw.
 */
#include "game/worldmap/screen/TriangleMesh.h"

#include "engine/render/DrawList.h"
#include "game/battle/camera/MainCamera.h"

namespace game {

void TriangleMesh::Bind(Fields& fields) {
    fields.Required("width", width);
    fields.Required("color_main", color_main);
    fields.Required("color_target", color_target);
}

void TriangleMesh::Draw(DrawList& list) {
    // Before Activate there is no tip to draw to.
    if (!targetPoint) {
        return;
    }
    const auto corner = [this](Vec2 local, Color color) {
        return Vertex{.position = Owner().ToWorld(Vec3(local, 0)), .color = color * tint};
    };
    // The tip is taken in this node's space, like the base corners.
    const Vec2 tip = MainCamera::inst->ProjectInto(Owner(), targetPoint->Position());
    list.AddTriangles(std::array{corner({-width / 2, 0}, color_main), corner({width / 2, 0}, color_main),
                                 corner(tip, color_target)},
                      {});
}

} // namespace game
