#pragma once

#include <optional>
#include <string>

#include "engine/data/Data.h"
#include "engine/render/Texture.h"

namespace engine {

// A drawing that is sharp at any size. Each `var(--name, default)` in its file is a parameter, so that one
// file serves several colours.
class SvgTexture : public Texture {
public:
    // A path, or a map of `svg` (the path) and values for parameters.
    explicit SvgTexture(const Data& description);

    Vec2 Size() const override;
    bool IsScalable() const override { return true; }
    // Once its size is known.
    bool PaintsAnywhere() const override { return true; }
    Bitmap Paint(float scale, const Studio& studio) const override;

private:
    Bitmap Rasterise(Pixels pixels) const;

    Data path;
    std::string text;
    mutable std::optional<Vec2> size;
};

} // namespace engine
