#include "engine/render/gl/FrameFence.h"

namespace engine {

FrameFence::~FrameFence() {
    glDeleteSync(sync);
}

void FrameFence::Set() {
    glDeleteSync(sync);
    sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void FrameFence::Wait() {
    if (sync) {
        glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(sync);
        sync = nullptr;
    }
}

} // namespace engine
