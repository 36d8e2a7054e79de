/*
 * Finds what lies under a screen point by walking the trees of the reachable canvases. One walk
 * makes both tests: elements, which masks cut off, and input areas, which they do not. Within a
 * canvas a later node replaces an earlier one unless its layer or depth is worse; between canvases
 * the first find of each kind stands, so the order of Reachable matters.
 */
#include "engine/ui/PointerHit.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputArea.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Projection.h"

namespace engine {
namespace {

template <class T>
T* LiveOn(const Node& node) {
    T* component = node.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

void TryElement(Node& node, Vec2 point, PointerHit& hit) {
    if (hit.element && hit.element->Layer() > node.Layer()) {
        return;
    }
    auto* handler = LiveOn<PointerHandler>(node);
    const auto* image = LiveOn<Image>(node);
    // A live handler decides alone: where its press rectangle misses, a blocking image on the same
    // node is not tried.
    if (handler ? Covers(node, handler->PressRect(), point)
                : image && image->Blocks() && Covers(node, node.LocalRect(), point)) {
        hit.element = &node;
        // Null for a mere blocking image, which so also takes the press from a handler found
        // earlier.
        hit.handler = handler;
    }
}

void TryArea(const Node& node, Vec2 point, PointerHit& hit) {
    auto* area = LiveOn<InputArea>(node);
    if (area && Covers(node, area->Box(), point) &&
        (!hit.area || node.Position().z <= hit.area->Owner().Position().z)) {
        hit.area = area;
    }
}

// In drawing order, so that of two equals the later one wins.
void SearchBranch(Node& node, Vec2 point, bool masked, PointerHit& hit) {
    // A suspended node is passed over itself, but its children are still searched.
    if (!Scene::IsSuspended(node)) {
        TryArea(node, point, hit);
        if (!masked) {
            TryElement(node, point, hit);
        }
    }
    if (const auto* mask = LiveOn<Mask>(node)) {
        // Set after the node's own tests, so a mask cuts only what is below it. Once outside one
        // mask, a branch stays masked.
        masked = masked || !mask->WorldWindow().Contains(ScreenToCanvasWorld(point));
    }
    for (Node* child : node.Children()) {
        if (child->IsActive()) {
            SearchBranch(*child, point, masked, hit);
        }
    }
}

} // namespace

PointerHit PointerHit::At(Vec2 screenPoint) {
    PointerHit hit;
    for (const Canvas* canvas : Canvas::Reachable()) {
        PointerHit found;
        SearchBranch(canvas->Owner(), screenPoint, false, found);
        // Element and handler go together, so a blocking image keeps its null handler and none is
        // borrowed from a later canvas.
        if (!hit.element) {
            hit.element = found.element;
            hit.handler = found.handler;
        }
        hit.area = hit.area ? hit.area : found.area;
    }
    return hit;
}

} // namespace engine
