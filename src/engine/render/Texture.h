#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

class Data;
class DrawList;
class Texture;

using TexturePtr = std::shared_ptr<const Texture>;

// A picture as content describes it. It holds no graphics memory: the renderer asks for pixels on first
// need, at the size it is drawn, so the game runs just as well when nothing is ever drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Draws a list into a picture of the given size with a clear background, with lines `scale` times as
    // wide.
    using Studio = std::function<Bitmap(const DrawList&, Pixels, float scale)>;

    // An SVG or PNG file by its path with the ending, or named content that describes a picture.
    static TexturePtr Load(std::string_view name);

    virtual ~Texture() = default;

    // The size it was made for, in canvas units.
    virtual Vec2 Size() const = 0;
    // False when it has only the pixels it came with.
    virtual bool IsScalable() const { return false; }
    // Whether it may be painted on another thread, as it needs neither graphics nor a studio.
    virtual bool PaintsAnywhere() const { return false; }
    // `scale` is pixels to a canvas unit, which only a scalable texture heeds.
    virtual Bitmap Paint(float scale, const Studio& studio) const = 0;
};

// Equal descriptions give the same texture; docs/content/render.md lists the forms.
void ReadValue(const Data& data, TexturePtr& texture);

} // namespace engine
