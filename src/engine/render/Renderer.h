#pragma once

#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawArea.h"
#include "engine/render/DrawStats.h"

namespace engine {

class Node;

// Draws the scene. It needs a current OpenGL ES 3 context, with depth and stencil, for as long as it lives;
// nothing else in the engine does.
class Renderer {
public:
    // Has every mesh and picture in and below the node, hidden ones too, made over the next frames, a few
    // milliseconds' worth in each, so that none is made in mid-fight: ask in good time, as when a fight is
    // prepared. A capture first makes all that waits. It costs nothing while the game runs without a picture.
    static void RequestWarmUp(Node& branch);
    // The same, ahead of all that waits: for a screen that may open in a moment, before the rest of the
    // warm-up would have reached it.
    static void RequestWarmUpFirst(Node& branch);
    // Whether some of what was asked for is still waiting.
    static bool IsWarmingUp();

    Renderer();
    ~Renderer();

    // Into the bound framebuffer, all of which outside the area turns black. The first draws every program
    // in each way that a frame may, which is when the driver compiles them, so later frames wait for none.
    // It returns once the frame is sent to the driver, which may go on drawing it while the next one is
    // prepared: the next call waits for it only once it has batched its own frame, and then calls
    // `beforeSending`, when the framebuffer holds the last frame whole, before it sends any of its own.
    // Whatever reads pixels waits as well.
    void Draw(const DrawArea& area, const std::function<void()>& beforeSending = {});
    // A multisampled picture of the scene.
    Bitmap Capture(Pixels size);

    // Of the last frame.
    const DrawStats& Stats() const;

private:
    class Painter;

    std::unique_ptr<Painter> painter;
    bool firstFrame = true;
};

} // namespace engine
