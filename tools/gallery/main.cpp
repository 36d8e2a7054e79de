// Draws contact sheets of models, effects, locations and screens straight from their content files.

#include <future>

#include <CLI/CLI.hpp>

#include "desktop/Folders.h"
#include "engine/base/FatalError.h"
#include "engine/base/Log.h"
#include "engine/data/Content.h"
#include "engine/platform/Window.h"
#include "gallery/Sheets.h"
#include "gallery/Subjects.h"

namespace {

using namespace engine;
using tools::Request;

// The options write straight into request, so it must live until the arguments are parsed.
void DescribeOptions(CLI::App& app, Request& request) {
    using Kind = Request::Kind;
    const std::map<std::string, Kind> kinds{{"model", Kind::MODEL},
                                            {"effect", Kind::EFFECT},
                                            {"location", Kind::LOCATION},
                                            {"screen", Kind::SCREEN},
                                            {"scene", Kind::SCENE}};
    // A list option would otherwise go on taking the words after it. With extra arguments off,
    // "--clips run,hit out" gives two clips and leaves "out" to OUT_DIR.
    const auto addList = [&](const char* name, std::vector<std::string>& list, const char* help) {
        app.add_option(name, list, help)->delimiter(',')->allow_extra_args(false);
    };
    // The callback runs during parsing, after this function has returned, so it keeps its own copy
    // of the map. The check comes before it, so at() finds the key.
    app.add_option_function<std::string>(
           "--as", [&request, kinds](const std::string& kind) { request.kind = kinds.at(kind); },
           "What the subject is, where the guess is wrong")
        ->check(CLI::IsMember(kinds));
    app.add_option("--view", request.view, "One large view: YAW, YAW,PITCH or a camera pose such as fight");
    app.add_option("--focus", request.focus, "Frame this node");
    app.add_option("--zoom", request.zoom, "Magnify")->check(CLI::Range(0.4, 50.0));
    app.add_option("--time", request.time, "Seconds into the clip, effect or scene");
    app.add_option("--texture", request.texture, "Put this palette or picture on the model");
    addList("--clips", request.clips, "Only these clips; with --view, pose the model by the first");
    app.add_flag("--no-clips", request.withoutClips, "Leave out a model's clips");
    addList("--show", request.shown, "Activate these nodes");
    addList("--hide", request.hidden, "Deactivate these nodes");
    app.add_flag("--live", request.live, "Keep the game's components, which are otherwise taken off");
    app.add_flag("--lineup", request.lineup, "Put the named models side by side on one sheet, lineup.png");
}

// Draw() runs this on another thread, where the exception is kept in the future until get() is
// called.
void Save(const Bitmap& sheet, const std::filesystem::path& file) {
    if (!sheet.SavePng(file)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

// Returns false when there is nothing to look at.
bool Draw(const std::string& name, const Request& request, Renderer& renderer,
          const std::filesystem::path& folder) {
    // Makes one flat file name, so that no subfolders are needed: enemies/wolf#big becomes
    // enemies-wolf-big, and each sheet's suffix follows.
    std::string stem = name;
    std::ranges::replace_if(
        stem, [](char letter) { return letter == '/' || letter == '#'; }, '-');
    // Compressing a sheet takes about as long as drawing the next.
    std::vector<std::future<void>> saves;
    const auto receive = [&](const std::string& suffix, const Bitmap& sheet) {
        const std::filesystem::path file = folder / (stem + suffix + ".png");
        // async copies the sheet and the path, so the reference that the receiver was given may
        // end before the file is written.
        saves.push_back(std::async(std::launch::async, Save, sheet, file));
        fmt::print("{}  (last view: {} draw calls, {} triangles)\n", file.string(),
                   renderer.Stats().drawCalls, renderer.Stats().triangles);
    };
    const bool drawn = tools::DrawSheets(name, request, renderer, receive);
    for (std::future<void>& save : saves) {
        // Waits for the file and throws again what Save() threw. If drawing throws first, the
        // futures' destructors still wait for the files that were begun.
        save.get();
    }
    return drawn;
}

void Run(const std::vector<std::string>& names, const Request& request, const std::filesystem::path& folder) {
    Content::SetRoot(desktop::FindAssetFolder());
    std::filesystem::create_directories(folder);
    // Declared before the renderer, so that it is destroyed after it.
    const Window window(Window::Kind::OFFSCREEN);
    Renderer renderer;
    // A lineup takes each name as one model and does not open folders or template files.
    if (request.lineup) {
        Save(tools::DrawLineup(names, request, renderer), folder / "lineup.png");
        return;
    }
    const auto draw = [&](const std::string& subject) { return Draw(subject, request, renderer, folder); };
    const auto skip = [](const std::string& member, const std::string& reason) {
        fmt::print("skipped {}: {}\n", member, reason);
    };
    for (const std::string& name : names) {
        // For a folder one member with something to see is enough. A name with none ends the run,
        // so the names after it are not drawn.
        if (!tools::VisitSubjects(name, draw, skip)) {
            throw FatalError(name + " has nothing to look at");
        }
    }
}

} // namespace

// An exception from setting up the options ends the tool, which is all that it could do.
int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape)
    CLI::App app("Draws contact sheets of the game's content.");
    std::filesystem::path folder;
    std::vector<std::string> names{""};
    Request request;
    app.add_option("OUT_DIR", folder, "Where the pictures go")->required();
    app.add_option("NAME", names,
                   "Files, templates (file#template) or folders under assets/; all by default");
    DescribeOptions(app, request);
    // On a wrong argument or --help this returns from main with the parser's exit code, before any
    // content is loaded.
    CLI11_PARSE(app, argc, argv);

    // Without the game's components there are warnings about every event that they would have handled.
    const Log::Listener listener([&](LogLevel level, std::string_view line) {
        // The comparison needs the levels to be ordered by severity. With --live warnings are
        // printed too, otherwise errors and worse.
        if (level >= (request.live ? LogLevel::WARNING : LogLevel::ERROR)) {
            fmt::print(stderr, "{}\n", line);
        }
    });
    try {
        Run(names, request, folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
