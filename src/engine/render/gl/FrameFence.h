#pragma once

#include <GLES3/gl3.h>

namespace engine {

// Marks the end of a frame's commands. A software driver fills in a frame's pixels on threads of its own
// once the commands are sent, so the processor can prepare the next frame meanwhile, and waits only before
// it gives the driver more to draw.
class FrameFence {
public:
    FrameFence() = default;
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;
    ~FrameFence();

    // After the frame's last command. It sends them all on their way.
    void Set();
    // Until all that came before the mark is drawn; at once when there is none.
    void Wait();

private:
    GLsync sync = nullptr;
};

} // namespace engine
