/*
 * Reports what a player could see or press at the moment of the command, for reading or for a
 * script to check. The texts and misfits come from the driver, the buttons from a fresh Sight.
 */
#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

namespace tools {
namespace {

using Call = Command::Call;

void PrintTexts(const Call& call) {
    for (std::string text : call.driver.Texts()) {
        // A text of several lines is printed as one, so that each line of output is one text.
        std::ranges::replace(text, '\n', ' ');
        call.out << text << '\n';
    }
}

void PrintButtons(const Call& call) {
    for (const auto& [node, point] : Sight().Pressables()) {
        // Points are rounded to whole numbers: 412.6 prints as 413.
        call.out << fmt::format("{} {:.0f},{:.0f}\n", node->Path(), point.x, point.y);
    }
}

void CheckFit(const Call& call) {
    // All misfits go into a single error, so one run shows every one of them; with none, the
    // command prints nothing.
    if (const std::vector<std::string> misfits = call.driver.Misfits(); !misfits.empty()) {
        throw PlaytestError(fmt::format("{}", fmt::join(misfits, "; ")));
    }
}

} // namespace

Commands SightCommands() {
    return {
        {"texts", "prints the texts that can be seen", PrintTexts},
        {"buttons", "prints the buttons that can be pressed, and where", PrintButtons},
        {"fits",
         "fails if a text leaves its box or the screen or overlaps another, or if the enemy or the robot "
         "leaves the screen or is hidden, whole or by its head",
         CheckFit},
    };
}

} // namespace tools
