#pragma once

#include <cstdio>

namespace desktop {

// While it lives, what is printed to the standard error goes to the log. Graphics and sound libraries
// print pages there as they probe for devices, which would bury the one line meant for the player.
class TerminalCapture {
public:
    TerminalCapture();
    TerminalCapture(const TerminalCapture&) = delete;
    TerminalCapture& operator=(const TerminalCapture&) = delete;
    ~TerminalCapture();

private:
    std::FILE* captured = nullptr;
    int terminal = -1;
};

} // namespace desktop
