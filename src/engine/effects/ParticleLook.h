#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/data/Data.h"
#include "engine/effects/Particle.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class Fields;

// How an effect's particles are drawn, as pictures or as meshes, and how they change with age.
class ParticleLook {
public:
    // Which way a picture's top points, or which plane it lies in.
    enum class Face { CAMERA, MOTION, UPRIGHT, AXIS };

    void Bind(Fields& fields);

    bool IsBlank() const { return !picture && shapes.IsNothing(); }

    // `placed` is a particle whose offset, velocity, axis and size have been brought into the world.
    void Draw(const Particle& placed, DrawList& list);

private:
    // Unit vectors along a picture's width and height.
    struct Plane {
        Vec3 right;
        Vec3 up;
    };

    void DrawPicture(const Particle& placed, float size, Color color, DrawList& list) const;
    void DrawMesh(const Particle& placed, float size, Color color, DrawList& list);
    Plane PlaneOf(const Particle& placed, const CameraView& view) const;

    TexturePtr picture;
    Data shapes;
    std::optional<Blend> blend;
    int order = 0;
    bool overlay = false;
    float nearer = 0;

    Face face = Face::CAMERA;
    float aspect = 1;
    float stretch = 0;
    float shift = 0;
    float flutter = 0;

    std::optional<Curve> grow;
    std::optional<Curve> fade;
    Gradient tint;

    std::shared_ptr<const MeshData> mesh;
};

} // namespace engine
