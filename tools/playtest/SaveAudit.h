#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

// Watches the save at the end of every frame, since a crash may leave it as any frame left it, and faults on
// a frame that takes a price, a box, a card or an item without giving what it bought, or marks a reward
// claimed without paying it. Each change can also go to a journal, a line with the save's fingerprint and
// what changed, so that a save found after a kill can be matched against the frames that were played.
class SaveAudit {
public:
    using Snapshot = std::map<std::string, std::string>;

    explicit SaveAudit(std::ostream* journal = nullptr) : journal(journal), last(Take()) {}

    // Every key with its value as text.
    static Snapshot Take();
    // A short text that differs between any two snapshots, all but surely.
    static std::string Fingerprint(const Snapshot& snapshot);
    // A line of "key=value" words, with "key!" for a deleted one; empty when nothing changed.
    static std::string DescribeChange(const Snapshot& before, const Snapshot& after);

    // The faults of one change of the save, as lines: none for a whole one.
    static std::vector<std::string> FindHalfChanges(const Snapshot& before, const Snapshot& after);

    // Compares the save with the last frame's, journals the change and logs a fault for each half one.
    void AfterFrame();

private:
    std::ostream* journal;
    Snapshot last;
};

} // namespace tools
