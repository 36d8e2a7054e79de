/*
 * Points the descriptor of the standard error at a temporary file, then puts it back and copies
 * the lines to the log. When no temporary file can be made, nothing is redirected.
 */
#include "desktop/TerminalCapture.h"

#include <unistd.h>

#include "engine/base/Log.h"

namespace desktop {

TerminalCapture::TerminalCapture() : captured(std::tmpfile()) {
    if (captured) {
        terminal = dup(STDERR_FILENO);
        dup2(fileno(captured), STDERR_FILENO);
    }
}

TerminalCapture::~TerminalCapture() {
    if (!captured) {
        return;
    }
    dup2(terminal, STDERR_FILENO);
    close(terminal);

    // The duplicated descriptor shares its file offset, which the writes have left at the end.
    std::rewind(captured);
    for (std::array<char, 512> buffer{}; std::fgets(buffer.data(), buffer.size(), captured) != nullptr;) {
        const std::string_view line = buffer.data();
        engine::Log::Info("{}", line.substr(0, line.find('\n')));
    }
    std::fclose(captured);
}

} // namespace desktop
