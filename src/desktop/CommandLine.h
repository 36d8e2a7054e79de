#pragma once

#include <functional>
#include <memory>
#include <string>

#include "desktop/Options.h"

namespace CLI {
class App;
}

namespace desktop {

// The command line and the ending that the game and its tools share: the common options, and any
// failure as one line on the terminal with a non-zero status.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    // --data-dir, --size, --dev and --scene.
    void AddGameOptions(Options& options);
    // A name without dashes is a positional argument.
    void AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                   const std::function<void(const std::string&)>& take);
    void AddRequired(const std::string& name, const std::string& help, std::string& value);

    // Parses the arguments and, unless they settle the matter, calls `program`. Returns the exit status.
    int Run(int count, const char* const* arguments, const std::function<void()>& program);

private:
    std::unique_ptr<CLI::App> parser;
};

} // namespace desktop
