/*
 * Fills one draw list for each camera, either with the live scene or with a single node for
 * warming up. Both ways in set the mode and reset the views before Walk hands each drawable to
 * Submit, which picks the views that take it. The views are shared, so the next call overwrites
 * what the last one returned.
 */
#include "engine/render/SceneViews.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

const std::vector<SceneViews::View>& SceneViews::Collect(float aspect) {
    warmingUp = false;
    Reset(aspect);
    AddSky();
    Walk(Scene::Root(), {});
    return views;
}

const std::vector<SceneViews::View>& SceneViews::CollectForWarmUp(Node& node, float aspect) {
    warmingUp = true;
    Reset(aspect);
    Context context;
    // Walk starts at the node itself here, so the camera it would have inherited is looked up from
    // the nearest ancestor that has one.
    for (Node* above = node.Parent(); above && !context.canvasCamera; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            Drawable* drawable = DrawableIn(*component);
            if (drawable && drawable->BranchCamera()) {
                context.canvasCamera = drawable->BranchCamera();
            }
        }
    }
    Walk(node, context);
    return views;
}

void SceneViews::Reset(float aspect) {
    const std::vector<Camera*> cameras = Camera::All();
    views.resize(cameras.size());
    for (size_t i = 0; i < cameras.size(); ++i) {
        views[i].camera = cameras[i];
        views[i].list.Reset(cameras[i]->View(aspect), cameras[i]->IsOrthographic());
    }
}

void SceneViews::AddSky() {
    const Sky* sky = Atmosphere::Current().sky.get();
    // Runs before the walk, so the sky is first in its list. Without a view for the main camera
    // there is none.
    const auto main = std::ranges::find(views, Camera::Main(), &View::camera);
    if (sky && main != views.end()) {
        sky->Draw(main->list, static_cast<float>(Time::Now()));
    }
}

void SceneViews::Walk(Node& node, Context context) {
    std::optional<Rect> clipBelow;
    for (const auto& component : node.Components()) {
        Drawable* drawable = warmingUp || component->IsLive() ? DrawableIn(*component) : nullptr;
        if (!drawable) {
            continue;
        }
        if (const Camera* camera = drawable->BranchCamera()) {
            // A clip from above does not carry over to a branch with its own camera.
            context = {camera, std::nullopt};
        }
        if (const std::optional<Rect> clip = drawable->BranchClip()) {
            clipBelow = context.clip.value_or(*clip).Intersection(*clip);
        }
        Submit(*drawable, context);
    }
    // Applied only after the node's own drawables are submitted, so a clip bounds the children and
    // not its owner. It can only shrink on the way down: 0 to 10 above and 5 to 20 here leave 5 to
    // 10.
    if (clipBelow) {
        context.clip = clipBelow;
    }
    if (warmingUp) {
        return;
    }
    for (Node* child : node.Children()) {
        if (child->IsActive()) {
            Walk(*child, context);
        }
    }
}

void SceneViews::Submit(Drawable& drawable, const Context& context) {
    const Node& node = drawable.Owner();
    for (auto& [camera, list] : views) {
        // A canvas camera takes its branch whatever the layer; otherwise each camera that sees the
        // layer gets the drawable.
        if (context.canvasCamera ? camera != context.canvasCamera : !camera->SeesLayer(node.Layer())) {
            continue;
        }
        list.SetPlacement({node.Layer(), list.View().DepthOf(node.Position()), context.clip});
        if (warmingUp) {
            drawable.WarmUp(list);
        } else {
            drawable.Draw(list);
        }
    }
}

Drawable* SceneViews::DrawableIn(Component& component) {
    const auto [kind, isNew] = drawableKinds.try_emplace(&typeid(component), false);
    if (isNew) {
        kind->second = dynamic_cast<Drawable*>(&component) != nullptr;
    }
    // The static cast holds because the entry was made by a dynamic cast on the very same type.
    return kind->second ? static_cast<Drawable*>(&component) : nullptr;
}

} // namespace engine
