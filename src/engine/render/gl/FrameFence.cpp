/*
 * Keeps a queue of fences, oldest first: marks join at the back, and waiting takes them from the
 * front until few enough are left.
 */
#include "engine/render/gl/FrameFence.h"

namespace engine {

FrameFence::~FrameFence() {
    for (GLsync sync : syncs) {
        glDeleteSync(sync);
    }
}

void FrameFence::Set() {
    syncs.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
}

void FrameFence::WaitUntilAhead(size_t marks) {
    while (syncs.size() > marks) {
        glClientWaitSync(syncs.front(), GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(syncs.front());
        syncs.pop_front();
    }
}

} // namespace engine
