/*
 * Starts Xvfb in a child process, reads from a pipe the display number that it chose, and points
 * DISPLAY there; the destructor unsets DISPLAY, ends the child and reaps it.
 */
#include "desktop/VirtualDisplay.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {
namespace {

[[noreturn]] void BecomeServer(const char* numberPipe) {
    // The kernel ends the server if the test dies before it gets to its destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    execlp("Xvfb", "Xvfb", "-displayfd", numberPipe, "-screen", "0", "1280x1000x24", "-noreset", nullptr);
    _exit(EXIT_FAILURE);
}

} // namespace

VirtualDisplay::VirtualDisplay() {
    // The server picks a free number, and writes it to the pipe once it is ready.
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0 || (server = fork()) < 0) {
        throw std::runtime_error("Cannot start a process");
    }
    if (server == 0) {
        BecomeServer(std::to_string(ends[1]).c_str());
    }
    // With this end still open here, a server that died would never bring read to the end of the
    // file, and the constructor would hang.
    close(ends[1]);
    std::string name = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        name += digit;
    }
    close(ends[0]);
    if (name == ":") {
        throw std::runtime_error("Xvfb did not start. ./check installs it.");
    }
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

} // namespace desktop
