/*
 * Turns the arguments into Options and the way a run ends into an exit status. Option callbacks
 * check and convert their text while CLI11 parses, so a bad value is refused before the program
 * starts. Run then calls the program and maps what is thrown: a normal return and requests such as
 * --help give 0, bad usage gives 2, and other standard exceptions give EXIT_FAILURE.
 */
#include "desktop/CommandLine.h"

#include <regex>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace desktop {
namespace {

constexpr int BAD_USAGE = 2;
constexpr int SMALLEST_HEIGHT = 240;
constexpr int LARGEST_HEIGHT = 8192;
// The shapes that the screens are laid out for, with room for rounding to whole pixels.
constexpr float NARROWEST_RATIO = 0.445f;
constexpr float WIDEST_RATIO = 0.755f;

engine::Vec2 ParseSize(const std::string& text) {
    std::smatch match;
    // Five digits at most keep std::stoi within range.
    if (!std::regex_match(text, match, std::regex("([0-9]{1,5})x([0-9]{1,5})"))) {
        throw CLI::ValidationError("--size", "write it as WIDTHxHEIGHT, like 540x1080");
    }
    const engine::Vec2 size(std::stoi(match[1]), std::stoi(match[2]));
    if (size.y < SMALLEST_HEIGHT || size.y > LARGEST_HEIGHT) {
        throw CLI::ValidationError(
            "--size", fmt::format("the height must be {} to {}", SMALLEST_HEIGHT, LARGEST_HEIGHT));
    }
    // At a height of 1080 the bounds are 480.6 and 815.4, so widths from 481 to 815 pass.
    if (size.x < size.y * NARROWEST_RATIO || size.x > size.y * WIDEST_RATIO) {
        throw CLI::ValidationError("--size", "the width must be 0.45 to 0.75 of the height");
    }
    return size;
}

// An empty folder would be the working one, where the save has no business.
std::filesystem::path DataFolder(const std::string& text) {
    // Blanks alone count as empty.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        throw CLI::ValidationError("--data-dir", "name a folder");
    }
    return text;
}

// A path to a file is as good as a content name, since the shell can complete it.
std::string SceneName(const std::filesystem::path& text) {
    // Run from /tmp, maps/arena.yaml becomes /tmp/maps/arena, while text without that ending is
    // passed on as typed.
    return text.extension() == ".yaml" ? std::filesystem::absolute(text).replace_extension() : text;
}

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_unique<CLI::App>(description, program)) {
    parser->set_version_flag("--version", program + " " CINDERGALE_VERSION);
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

// The callbacks refer to options, so it must outlive Run.
void CommandLine::AddGameOptions(Options& options) {
    AddOption("--data-dir", "FOLDER", "Where progress and the log are kept",
              [&](const std::string& text) { options.dataFolder = DataFolder(text); });
    AddOption("--size", "WxH", "The size of the screen in pixels, like 540x1080",
              [&](const std::string& text) { options.screenSize = ParseSize(text); });
    parser->add_flag("--dev", options.isDevelopment, "Development mode, with cheat keys");
    AddOption("--scene", "SCENE", "Start in this scene (in the game itself, only with --dev)",
              [&](const std::string& text) { options.scene = SceneName(text); });
}

// The callback runs during the parse and refuses a value by throwing CLI::ValidationError. The
// value's name only labels the option in the help.
void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            const std::function<void(const std::string&)>& take) {
    parser->add_option_function<std::string>(name, take, help)->type_name(valueName);
}

void CommandLine::AddRequired(const std::string& name, const std::string& help, std::string& value) {
    parser->add_option(name, value, help)->required();
}

int CommandLine::Run(int count, const char* const* arguments, const std::function<void()>& program) {
    const std::string& name = parser->get_name();
    // CLI::Success derives from CLI::ParseError, so it has to be caught first, or --help would be
    // reported as bad usage.
    try {
        parser->parse(count, arguments);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return parser->exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{0}: {1}. See {0} --help.\n", name, error.what());
        return BAD_USAGE;
    } catch (const std::exception& error) {
        std::fflush(stdout);
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace desktop
