#pragma once

#include <optional>

#include "engine/math/Rect.h"

// Between the screen, the world as every canvas's camera sees it, and the rectangles of nodes. That camera
// looks straight along z, so depth plays no part.

namespace engine {

class Node;

Vec3 ScreenToCanvasWorld(Vec2 screenPoint);
Vec2 CanvasWorldToScreen(Vec3 worldPoint);

// The point of the node's own plane that lies under a screen point; nothing when the node is seen edge-on
// or is scaled to nothing. With Camera::WorldToScreen, this pins a rectangle to a place in the 3D scene.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint);

// Whether `rect`, in the node's own space, lies under a screen point.
bool Covers(const Node& node, const Rect& rect, Vec2 screenPoint);

// The upright rectangle around `rect`, which is in the node's own space: in the world's x and y, in screen
// pixels, and in the space of another node.
Rect WorldBounds(const Node& node, const Rect& rect);
Rect ScreenBounds(const Node& node, const Rect& rect);
Rect BoundsIn(const Node& other, const Node& node, const Rect& rect);

} // namespace engine
