/*
 * Keeps a list of the enabled cameras and converts points between the world and the screen.
 * OnEnable and OnDisable maintain the list, and All gives it out sorted by order. Views are built
 * afresh from the owner's position and rotation, so they follow its movements.
 */
#include "engine/render/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/data/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// An entry can read as null, so All filters such entries out and OnDisable removes them.
PerRun<std::vector<Ref<Camera>>> enabledCameras;

} // namespace

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras(enabledCameras->begin(), enabledCameras->end());
    std::erase(cameras, nullptr);
    // Stable, so cameras of equal order stay in the order they were enabled, which also decides
    // which one Main finds first.
    std::ranges::stable_sort(cameras, {}, &Camera::Order);
    return cameras;
}

Camera* Camera::Main() {
    for (Camera* camera : All()) {
        if (!camera->IsOrthographic()) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::Bind(Fields& fields) {
    fields.Optional("fov", lens.fov);
    fields.Optional("orthoHeight", lens.orthoHeight);
    fields.Optional("near", lens.nearPlane);
    fields.Optional("far", lens.farPlane);
    fields.Optional("order", order);
    fields.Optional("layers", layers);
    fields.Optional("keepDepth", keepDepth);
    fields.Check(lens.fov > 0 && lens.fov < 180, "fov must lie between 0 and 180");

    if (float atRatio = 1; fields.Optional("atRatio", atRatio)) {
        fields.Check(atRatio > 0, "atRatio must be above 0");
        // Needs the fov read above. It scales the tangent, not the angle: if Screen::Ratio() is
        // twice atRatio, a fov of 60 gives 0.577 * 2 = 1.155 and becomes about 98. Equal ratios
        // leave it as it is.
        const float halfWidth = std::tan(glm::radians(lens.fov / 2)) * Screen::Ratio() / atRatio;
        lens.fov = 2 * glm::degrees(std::atan(halfWidth));
    }
}

bool Camera::SeesLayer(int layer) const {
    // An orthographic camera sees no layer at all; another without a list sees every one.
    return !IsOrthographic() && (!layers || std::ranges::find(*layers, layer) != layers->end());
}

CameraView Camera::View() const {
    const Vec2 screen = Screen::Size();
    return View(screen.x / screen.y);
}

CameraView Camera::View(float aspect) const {
    return {Owner().Position(), Owner().Rotation(), lens, aspect};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // The 1 leaves z unscaled; ScreenToWorld divides by the same vector to undo this.
    return View().WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return View().ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

void Camera::OnEnable() {
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase_if(*enabledCameras, [this](const Camera* camera) { return !camera || camera == this; });
}

} // namespace engine
