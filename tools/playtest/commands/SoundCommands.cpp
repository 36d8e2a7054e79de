/*
 * Records the game's mix and, on stopping, prints its measurements and fails if the report holds
 * faults. The driver keeps the recording between the two commands, and the report it returns on
 * `stop` is all that the printing needs.
 */
#include <fmt/format.h>

#include "playtest/Command.h"

namespace tools {
namespace {

void PrintMix(const MixRecording::Report& report, std::ostream& out) {
    // The peak is an amplitude turned into decibels: 0.5 prints as -6.0. The floor of 1e-6 makes
    // silence -120 dB, as the logarithm of zero is minus infinity.
    out << fmt::format("mix {:.1f} s, peak {:.1f} dB at {:.2f} s ({}), loudness {:.1f} dB\n", report.seconds,
                       20 * std::log10(std::max(report.peak, 1e-6f)), report.peakTime,
                       fmt::join(report.peakClips, " "), report.loudness);
    // A cut that isn't above zero prints as a plain 0.0.
    out << fmt::format("limited {:.2f} s, by {:.1f} dB at most; mixed in {:.2f} ms a second\n",
                       report.limitedSeconds, report.deepestCut > 0 ? report.deepestCut : 0.0f,
                       report.mixingCost);
    // These headings name the columns of the rows below, in the same order.
    out << "clip times loudest quietest against\n";
    for (const MixRecording::Group& group : report.groups) {
        out << fmt::format("{} {} {:.1f} {:.1f} {:.1f}\n", group.clip, group.count, group.loudest,
                           group.quietest, group.against);
    }
}

void Record(const Command::Call& call) {
    // Any other word is taken as the name of the file to record to.
    if (call.arguments[0] != "stop") {
        call.driver.StartRecording(call.arguments[0]);
        return;
    }
    const MixRecording::Report report = call.driver.StopRecording();
    // Printed before the faults are thrown, so a failed recording still shows its measurements.
    PrintMix(report, call.out);
    if (!report.faults.empty()) {
        throw PlaytestError(fmt::format("{}", fmt::join(report.faults, "; ")));
    }
}

} // namespace

Commands SoundCommands() {
    return {
        {"record FILE.wav|stop",
         "records the mix from the game's start; `record stop` writes it, measures each sound in it, and "
         "fails "
         "on clipping or on a sound that cannot be heard",
         Record, false},
    };
}

} // namespace tools
