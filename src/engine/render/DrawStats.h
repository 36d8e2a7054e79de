#pragma once

#include <string>

namespace engine {

// What one frame cost, over all cameras and passes.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    // Pictures that had to be made for this frame; none after a warm-up.
    int picturesMade = 0;
    // Times that a buffer of geometry was given a new size, which leaves the driver's old storage behind as
    // a hole in the heap; none after the first frames.
    int bufferSizings = 0;
    // Times that a view's backdrop was drawn into its picture, which happens only after it changes.
    int backdropsDrawn = 0;
    // The branch that took longest to warm up ahead, if any did, and how long it took.
    std::string slowestWarmUp;
    double slowestWarmUpMilliseconds = 0;
};

} // namespace engine
