/*
 * Converts between screen pixels, the world of the canvases and the space of nodes. Screen and
 * world differ by a shift to the centre and a single scale; node space is reached through the
 * node's matrix, cut down to x and y. The bounds functions send the four corners of a rectangle
 * through a mapping and take the box around the results.
 */
#include "engine/ui/Projection.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// In square world units to a square unit of the node; a plain canvas has about 1e-4.
constexpr float LEAST_AREA = 1e-10f;

// One scale serves both axes: a canvas's world height fills the height of the screen, and the
// width follows.
float PixelsPerWorldUnit() {
    return Screen::Height() / Canvas::WORLD_HEIGHT;
}

template <class Mapping>
Rect Around(const Rect& rect, Mapping map) {
    const Vec2 first = map(Vec3(rect.min, 0));
    // Starts at a real corner, since a box that started at zero would always take in the origin.
    Rect bounds{first, first};
    for (const Vec2& share : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 corner = map(Vec3(rect.PointAt(share), 0));
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    return bounds;
}

} // namespace

Vec3 ScreenToCanvasWorld(Vec2 screenPoint) {
    return Canvas::WORLD_CENTER + Vec3((screenPoint - Screen::Size() / 2.0f) / PixelsPerWorldUnit(), 0);
}

Vec2 CanvasWorldToScreen(Vec3 worldPoint) {
    return Vec2(worldPoint - Canvas::WORLD_CENTER) * PixelsPerWorldUnit() + Screen::Size() / 2.0f;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint) {
    // The upper left 2 by 2 part tells how the node's own x and y axes look along z. Its
    // determinant is the area that a unit square of the node covers there; near zero it has no
    // usable inverse.
    const glm::mat2 seen(node.WorldMatrix());
    if (std::abs(glm::determinant(seen)) < LEAST_AREA) {
        return std::nullopt;
    }
    // Points on the node's plane have a local z of 0, so its position and these two axes are all
    // that is needed.
    return glm::inverse(seen) * Vec2(ScreenToCanvasWorld(screenPoint) - node.Position());
}

bool Covers(const Node& node, const Rect& rect, Vec2 screenPoint) {
    const std::optional<Vec2> local = ScreenToLocal(node, screenPoint);
    return local && !rect.IsEmpty() && rect.Contains(*local);
}

Rect WorldBounds(const Node& node, const Rect& rect) {
    return Around(rect, [&](Vec3 corner) { return node.ToWorld(corner); });
}

Rect ScreenBounds(const Node& node, const Rect& rect) {
    return Around(rect, [&](Vec3 corner) { return CanvasWorldToScreen(node.ToWorld(corner)); });
}

Rect BoundsIn(const Node& other, const Node& node, const Rect& rect) {
    return Around(rect, [&](Vec3 corner) { return other.ToLocal(node.ToWorld(corner)); });
}

} // namespace engine
