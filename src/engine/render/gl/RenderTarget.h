#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

// A multisampled picture off the screen, which takes all drawing for as long as it exists.
class RenderTarget {
public:
    RenderTarget(Pixels size, Color background);
    ~RenderTarget();

    Bitmap Read() const;

private:
    Pixels size;
    GLint previous = 0;
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depthAndStencil;
};

} // namespace engine
