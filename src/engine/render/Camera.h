#pragma once

#include <optional>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace engine {

// A view of the scene along its node's +z. Cameras are drawn one over another by rising `order`.
// Screen points are in logical pixels from the bottom left; projecting needs no graphics.
class Camera : public Component {
public:
    // Those that are enabled, in the order in which they are drawn.
    static std::vector<Camera*> All();
    // The first of them with a perspective lens; null when there is none.
    static Camera* Main();

    void Bind(Fields& fields) override;

    // Horizontal, in degrees.
    float Fov() const { return lens.fov; }
    void SetFov(float degrees) { lens.fov = degrees; }
    void SetLens(const Lens& newLens) { lens = newLens; }
    int Order() const { return order; }
    void SetOrder(int newOrder) { order = newOrder; }

    // An orthographic camera belongs to a canvas: it draws that branch and no layer of the world.
    bool IsOrthographic() const { return lens.orthoHeight > 0; }
    bool SeesLayer(int layer) const;
    // Whether what earlier cameras drew can hide what this one draws.
    bool KeepsDepth() const { return keepDepth; }

    CameraView View() const;
    CameraView View(float aspect) const;

    // The z of a screen point is its distance ahead of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Lens lens;
    int order = 0;
    // All of them when absent.
    std::optional<std::vector<int>> layers;
    bool keepDepth = false;
};

} // namespace engine
