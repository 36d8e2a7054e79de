#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A texture with fixed pixels, such as those of a PNG file.
class BitmapTexture : public Texture {
public:
    explicit BitmapTexture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    Vec2 Size() const override { return bitmap.Size(); }
    Bitmap Paint(float, const Studio&) const override { return bitmap; }

private:
    Bitmap bitmap;
};

} // namespace engine
