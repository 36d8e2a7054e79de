#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawList;

// A component that can be seen. While it is enabled on an active node it is asked to draw itself once per
// frame for each camera that sees the node's layer, in hierarchy order. It is never asked while the game
// runs without a picture, so drawing must change nothing that the game reads.
class Drawable : public Component {
public:
    virtual void Draw(DrawList&) {}

    // Draws whatever it may ever show, so that meshes and pictures are made now rather than in mid-fight.
    // The list is thrown away. It is also called on inactive nodes.
    virtual void WarmUp(DrawList& list) { Draw(list); }

    // A canvas answers with its camera. That camera alone then draws this node and all below it, in
    // hierarchy order, a higher layer over a lower one.
    virtual Camera* BranchCamera() { return nullptr; }

    // A mask answers with the rectangle, in world x and y, that all nodes below this one are cut to.
    virtual std::optional<Rect> BranchClip() { return std::nullopt; }
};

} // namespace engine
