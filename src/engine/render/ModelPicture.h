#pragma once

#include "engine/data/Data.h"
#include "engine/math/Bounds.h"
#include "engine/render/Texture.h"

namespace engine {

class Fields;
class Node;

// A picture of a model in its rest pose, for item cards and portraits. The model is built for the moment
// of the picture and never comes to life, so none of its components runs.
class ModelPicture : public Texture {
public:
    void Bind(Fields& fields);

    Vec2 Size() const override { return size; }
    bool IsScalable() const override { return true; }
    Bitmap Paint(float scale, const Studio& studio) const override;

private:
    Node& Pose(Node& stage) const;
    Bounds FramedBounds(Node& subject) const;

    Data model;
    Data focus;
    TexturePtr texture;
    Vec3 turn{10, 25, 0};
    float zoom = 1;
    Vec2 shift{0};
    Vec2 size{128};
    // The radius of the corners, in the units of `size`.
    float corner = 0;
};

} // namespace engine
