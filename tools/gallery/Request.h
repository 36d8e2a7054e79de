#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools {

// What the command line asks of every subject.
struct Request {
    enum class Kind { MODEL, EFFECT, LOCATION, SCREEN, SCENE };

    // Guessed from the subject when absent.
    std::optional<Kind> kind;
    // One large view in place of the sheet: a camera pose's name, or "YAW" or "YAW,PITCH" around the subject.
    std::string view;
    std::string focus;
    float zoom = 1;
    std::string texture;
    // All of them when empty.
    std::vector<std::string> clips;
    bool withoutClips = false;
    std::optional<float> time;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    bool live = false;
    // All subjects on one sheet, each from the front, in place of a sheet of each.
    bool lineup = false;
};

} // namespace tools
