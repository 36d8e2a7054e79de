#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class Camera;
class Drawable;

// Walks the scene and has its drawables fill one list for each camera. It needs no graphics.
class SceneViews {
public:
    struct View {
        const Camera* camera = nullptr;
        DrawList list;
    };

    // What the cameras see now, in the order in which it is drawn. The first view of the world has the sky.
    const std::vector<View>& Collect(float aspect);

    // Everything that the node itself may ever show, hidden or not; its children are left to be warmed
    // on their own.
    const std::vector<View>& CollectForWarmUp(Node& node, float aspect);

private:
    // What a node inherits from those above it.
    struct Context {
        const Camera* canvasCamera = nullptr;
        std::optional<Rect> clip;
    };

    void Reset(float aspect);
    void AddSky();
    void Walk(Node& node, Context context);
    void Submit(Drawable& drawable, const Context& context);
    // Null when the component draws nothing.
    Drawable* DrawableIn(Component& component);

    std::vector<View> views;
    bool warmingUp = false;
    // Whether each kind of component is drawable. A cast down the tree of kinds compares their names,
    // which in a large scene took longer than the rest of the walk.
    std::unordered_map<const std::type_info*, bool> drawableKinds;
};

} // namespace engine
