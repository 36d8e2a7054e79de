#pragma once

#include <cstdint>

#include "engine/render/gl/Device.h"

namespace engine {

// A view's backdrop, drawn into a picture of the view that is kept for as long as the backdrop stays the
// same. A sky of many layers then costs one layer a frame. One that changes in every frame is drawn as it
// is, so that it costs no more than it did.
class BackdropPicture {
public:
    // The picture of the geometry's backdrop, drawn now if the backdrop has not changed since the frame
    // before, or 0 while it is changing. `background` is what the view is cleared to.
    GLuint Update(const Geometry& geometry, const ViewSetup& setup, Color background, Device& device,
                  DrawStats& stats);

private:
    void DrawPicture(const Geometry& geometry, const ViewSetup& setup, Color background, Device& device,
                     DrawStats& stats);

    uint64_t shown = 0;
    bool drawn = false;
    Pixels size{0};
    GlTexture texture;
    GlFramebuffer framebuffer;
};

} // namespace engine
