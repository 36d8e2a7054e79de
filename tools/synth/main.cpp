/*
 * Command-line entry point that turns the recipe book into an up-to-date folder of WAV files. The
 * parsed options go to one run, which collects the recipes, updates the folder, checks the sounds
 * that the update names and, on request, prints a table of measurements. Failures in the run
 * travel as exceptions to the entry point, which prints them and sets the exit code.
 */
#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/data/Content.h"
#include "engine/data/Fields.h"
#include "synth/Measure.h"
#include "synth/SoundFolder.h"

namespace {

using namespace tools::synth;

struct Options {
    std::string assets = "assets";
    std::string folder = "build/sounds";
    std::string newerThan;
    bool measure = false;
    std::vector<std::string> prefixes;
};

void WarnOfFaults(const std::string& name, const engine::Data& recipe, const SoundFolder& folder) {
    // A looping sound is checked differently, so the recipe is parsed here just to learn whether
    // it loops.
    const bool loops = engine::Fields::Read<Recipe>(recipe).Loops();
    for (const std::string& fault : FindFaults(folder.Read(name), loops)) {
        fmt::print(stderr, "{}: warning: the sound '{}' {}\n", recipe.Where(), name, fault);
    }
}

void PrintMeasures(const RecipeBook& book, const SoundFolder& folder,
                   const std::vector<std::string>& prefixes) {
    fmt::print("{:<32} {:>7} {:>7} {:>8}\n", "sound", "seconds", "peak dB", "loudness");
    for (const auto& entry : book) {
        const std::string& name = entry.first;
        const auto matches = [&](const std::string& prefix) { return name.starts_with(prefix); };
        // With no prefixes every sound is listed; otherwise one match is enough, so "step" picks
        // "step_wood" but not "footstep".
        if (prefixes.empty() || std::ranges::any_of(prefixes, matches)) {
            const Channels sound = folder.Read(name);
            // The length is taken from the first channel alone, so the sound must have at least
            // one.
            fmt::print("{:<32} {:7.2f} {:7.1f} {:8.1f}\n", name, ToSeconds(sound.front().size()),
                       ToDecibels(Peak(sound)), Loudness(sound));
        }
    }
}

void Run(const Options& options) {
    // Without its content, an update would take every sound for an orphan.
    if (!std::filesystem::is_directory(options.assets)) {
        throw std::runtime_error(fmt::format("there is no folder {}; see --help", options.assets));
    }
    // CollectRecipes takes no path, so the root must be set before it is called.
    engine::Content::SetRoot(options.assets);
    const RecipeBook book = CollectRecipes();
    SoundFolder folder(options.folder);
    if (!options.newerThan.empty()) {
        folder.ForgetIfOlderThan(options.newerThan);
    }
    // Faults are only printed and leave the exit code alone, but a name absent from the book makes
    // at() throw and ends the run.
    for (const std::string& name : folder.Update(book)) {
        WarnOfFaults(name, book.at(name), folder);
    }
    if (options.measure) {
        PrintMeasures(book, folder, options.prefixes);
    }
}

} // namespace

// An exception from setting up the options ends the tool, which is all that it could do.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    Options options;
    CLI::App app("Renders the game's sound recipes to WAV files, as far as they have changed.");
    app.add_option("--assets", options.assets, "The content folder")->capture_default_str();
    app.add_option("--out", options.folder, "Where the sounds go")->capture_default_str();
    app.add_option("--newer-than", options.newerThan, "Render everything again if this file has changed");
    app.add_flag("--measure", options.measure, "Print the length, peak and loudness of each sound");
    // These names have no effect without --measure, and they never limit what is rendered.
    app.add_option("names", options.prefixes, "Measure only the sounds whose names begin so");
    // The macro returns from main by itself on --help or a bad argument, so nothing is rendered
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
