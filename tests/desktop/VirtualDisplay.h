#pragma once

#include <sys/types.h>

namespace desktop {

// An X server of the test's own, 1280 by 1000 pixels, that DISPLAY names for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t server = 0;
};

} // namespace desktop
