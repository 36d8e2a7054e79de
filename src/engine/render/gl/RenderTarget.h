#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

// A picture off the screen, which takes all drawing for as long as it exists.
class RenderTarget {
public:
    // How its edges are smoothed. Multisampling needs shaders and a resolving pass that nothing else in a
    // frame uses, which a software driver compiles on first use, so pictures made while the game runs are
    // drawn at twice their size instead and halved when read.
    enum class Smoothing { MULTISAMPLED, SUPERSAMPLED };

    RenderTarget(Pixels size, Color background, Smoothing smoothing = Smoothing::MULTISAMPLED);
    ~RenderTarget();

    // Where to draw, in pixels of the target.
    Pixels DrawnSize() const;
    Bitmap Read() const;

private:
    Pixels size;
    Smoothing smoothing;
    GLint previous = 0;
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depthAndStencil;
};

} // namespace engine
