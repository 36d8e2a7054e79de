#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class Text;

// The root of an interface. It makes its node a rectangle that covers the screen, and draws the branch
// with a camera of its own over the 3D scene and over canvases of a lower order.
class Canvas : public Drawable {
public:
    static constexpr float HEIGHT = 1080;
    static constexpr float WORLD_HEIGHT = 10;
    static constexpr Vec3 WORLD_CENTER{10, 10, 0};

    // The size of every canvas, in its own units.
    static Vec2 Size();

    // The canvases that the pointer can reach, from the topmost down to the first modal one.
    static std::vector<Canvas*> Reachable();

    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    Camera* BranchCamera() override { return camera; }

    int Order() const { return order; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void CoverScreen();

    int order = 0;
    bool modal = false;
    bool glyphsListed = false;
    std::vector<Ref<Text>> textsToPrepare;
    Ref<Camera> camera;
};

} // namespace engine
