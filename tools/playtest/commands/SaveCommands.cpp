/*
 * Reads, writes and watches the saved preferences. Values are set and printed directly through
 * Preferences, whereas the audit registers a callback with the driver and goes on working after
 * its command has returned. The fingerprint is taken afresh from the save at each call.
 */
#include <fstream>
#include <memory>

#include "engine/platform/Preferences.h"
#include "playtest/Command.h"
#include "playtest/SaveAudit.h"

namespace tools {
namespace {

using engine::Preferences;

// In the order of the type words that Set parses, since their index is cast to this: "float" is 1,
// FLOAT.
enum class ValueType { INT, FLOAT, TEXT };

void Set(const Command::Call& call) {
    const std::string& key = call.arguments[0];
    const std::string& value = call.arguments[2];
    switch (static_cast<ValueType>(ParseChoice(call.arguments[1], {"int", "float", "text"}))) {
    case ValueType::INT:
        Preferences::SetInt(key, Parse<int>(value));
        break;
    case ValueType::FLOAT:
        Preferences::SetFloat(key, Parse<float>(value));
        break;
    case ValueType::TEXT:
        Preferences::SetText(key, value);
        break;
    }
    // Flushed at once, so that the new value doesn't wait for some later commit.
    Preferences::Flush();
}

void Get(const Command::Call& call) {
    // A missing key prints a placeholder instead of failing.
    call.out << Preferences::Describe(call.arguments[0]).value_or("(absent)") << '\n';
}

// The audit and its journal live as long as the driver calls it.
void Audit(const Command::Call& call) {
    // The audit keeps a pointer to the file, so the file is declared first and thereby destroyed
    // last.
    struct Audited {
        std::ofstream file;
        std::unique_ptr<SaveAudit> audit;
    };
    // On the heap, so that the file's address holds after this function returns; the callback's
    // copy of the pointer keeps both alive.
    auto audited = std::make_shared<Audited>();
    if (!call.arguments.empty()) {
        // Appending keeps what an earlier audit wrote to the same journal. A path that can't be
        // opened fails the command here, before any observer is registered.
        audited->file.open(call.arguments[0], std::ios::app);
        if (!audited->file) {
            throw PlaytestError("cannot write " + call.arguments[0]);
        }
    }
    // Without a file the audit gets a null journal.
    audited->audit = std::make_unique<SaveAudit>(call.arguments.empty() ? nullptr : &audited->file);
    // Before each commit rather than after the frame, so that a kill between the two finds the journal
    // already naming what it left on disk.
    call.driver.ObserveSave([audited] { audited->audit->AfterFrame(); });
}

void Fingerprint(const Command::Call& call) {
    call.out << SaveAudit::Fingerprint(SaveAudit::Take()) << '\n';
}

void Restart(const Command::Call& call) {
    call.driver.Reopen();
}

} // namespace

Commands SaveCommands() {
    return {
        {"set KEY int|float|text VALUE", "writes a saved value; before the game boots, if it leads", Set,
         false},
        {"get KEY", "prints a saved value", Get, false},
        {"audit [FILE]",
         "from now on fails on a frame that leaves the save half-changed; FILE gets what each frame changed",
         Audit, false},
        {"fingerprint", "prints a short text that tells the save apart from any other", Fingerprint, false},
        {"restart", "quits, and starts again on the same save", Restart},
    };
}

} // namespace tools
