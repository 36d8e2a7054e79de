#pragma once

#include <cstddef>
#include <deque>

#include <GLES3/gl3.h>

namespace engine {

// Marks points in the frames' commands. A software driver fills in a frame's pixels on threads of its own
// once the commands are sent, so the processor can prepare and send the next frame meanwhile, and waits
// only when the driver would otherwise hold more than it should.
class FrameFence {
public:
    FrameFence() = default;
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;
    ~FrameFence();

    // After a part of a frame, or its last command. It sends all that came before on its way.
    void Set();
    // Until no more than that many marks are left whose commands before them may not all be drawn yet.
    void WaitUntilAhead(size_t marks);
    // Until all that came before the last mark is drawn; at once when there is none.
    void Wait() { WaitUntilAhead(0); }
    // How many marks may still wait for their commands to be drawn.
    size_t Marked() const { return syncs.size(); }

private:
    std::deque<GLsync> syncs;
};

} // namespace engine
