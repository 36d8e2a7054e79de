#pragma once

#include <cstddef>
#include <deque>

#include <GLES3/gl3.h>

namespace engine {

// Marks the ends of frames' commands. A software driver fills in a frame's pixels on threads of its own
// once the commands are sent, so the processor can prepare and send the next frame meanwhile, and waits
// only when the driver would otherwise hold more frames than it should.
class FrameFence {
public:
    FrameFence() = default;
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;
    ~FrameFence();

    // After a frame's last command. It sends them all on their way.
    void Set();
    // Until no more than that many of the marked frames are left to be drawn, the oldest drawn first.
    void WaitUntilAhead(size_t frames);
    // Until all that came before the last mark is drawn; at once when there is none.
    void Wait() { WaitUntilAhead(0); }
    // How many marked frames may still be being drawn.
    size_t Marked() const { return syncs.size(); }

private:
    std::deque<GLsync> syncs;
};

} // namespace engine
