#pragma once

#include "engine/render/gl/Device.h"
#include "engine/render/gl/TextureCache.h"

namespace engine {

// A software driver compiles code of its own for each program in each combination of state, texture and
// framebuffer that it first meets in a draw, which takes tens of milliseconds each and more when its cache is
// empty. So before the first frame, every program is drawn once in each way that a frame may draw it, into
// each kind of framebuffer, with triangles that cover no pixel.
class Rehearsal {
public:
    Rehearsal(Device& device, TextureCache& textures) : device(device), textures(textures) {}

    // Into the bound framebuffer and pictures of the kinds that are drawn while the game runs. The depth and
    // stencil of the framebuffer are cleared.
    void Perform(const DrawArea& area);

private:
    Device& device;
    TextureCache& textures;
};

} // namespace engine
