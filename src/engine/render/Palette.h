#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// The colours of a body's named paints. It counts as a texture, so that a variant or an outfit is put on by
// swapping a material's "_MainTex".
class Palette : public Texture {
public:
    // Null when there is no such paint.
    const Color* Find(std::string_view paint) const;
    // Takes on every paint of `other`.
    void Overlay(const Palette& other);

    // As a picture it is a swatch of the paint "main".
    Vec2 Size() const override { return Vec2(1); }
    Bitmap Paint(float scale, const Studio& studio) const override;

private:
    friend void ReadValue(const Data& data, Palette& palette);

    std::map<std::string, Color, std::less<>> colors;
};

} // namespace engine
