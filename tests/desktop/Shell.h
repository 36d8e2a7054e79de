#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace desktop {

struct ShellResult {
    int status = 0;     // 128 and above for a crash.
    std::string output; // Both streams.
};

// The programs that were built beside this test are on the command's path.
inline ShellResult Shell(const std::string& command) {
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::FILE* pipe = popen(("PATH='" + programs + "':$PATH; exec 2>&1; " + command).c_str(), "r");
    ShellResult result;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) {
        result.output += static_cast<char>(byte);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace desktop
