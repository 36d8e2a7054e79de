#pragma once

#include "engine/render/Drawable.h"
#include "game/Prelude.h"

namespace game {

// A beam in the canvas, from a base at its own node to a point of the 3D scene, which it follows.
class TriangleMesh : public Drawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    void Activate(Node& target) { targetPoint = &target; }
    void SetColor(Color color) { tint = color; }

private:
    float width = 100;
    Color color_main;
    Color color_target;

    Color tint;
    Ref<Node> targetPoint;
};

} // namespace game
