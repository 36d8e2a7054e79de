/*
 * Watches the preferences for changes that were saved only by half, such as coins gone with
 * nothing gained. AfterFrame takes a snapshot of the keys as text and, when it differs from the
 * last one, adds a line to the journal and logs a fault for each broken rule. The rules are in
 * FindHalfChanges, which asks a Change which kinds of key rose or fell. They hold only if a price
 * and what it bought are both written between the same two snapshots.
 */
#include "playtest/SaveAudit.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

namespace tools {
namespace {

using engine::Preferences;
using Snapshot = SaveAudit::Snapshot;

// The save's own names for what the audit weighs. It reads them as a stranger would, from outside the
// game, so that a renamed key shows here as a test that no longer sees anything change.
constexpr std::string_view COINS = "s_id010";
constexpr std::string_view CORES = "s_id011cor";
constexpr std::string_view BOXES = "sid_43505_";
constexpr std::string_view CARDS = "m_id0175_";
constexpr std::string_view ITEM_COUNT = "s_id085_";
constexpr std::string_view ITEM_ALIVE = "id_3d95l_";
// The order matters: FindHalfChanges takes the second entry by its index when it checks a merge.
constexpr std::array ITEM_LEVELS{std::string_view("44p5ng_"), std::string_view("44lt0e_"),
                                 std::string_view("44p5fa_")};
// Counters, marks and reminders that change beside a purchase but are not what it bought.
constexpr std::array BOOKKEEPING{std::string_view("t_0"),        std::string_view("t_11jl"),
                                 std::string_view("8k4lgg1eq_"), std::string_view("c_732d_"),
                                 std::string_view("n_id"),       std::string_view("levelTimes"),
                                 std::string_view("s_id0955_")};

// A reward marked as taken: the key, and the value that marks it.
struct Claim {
    std::string_view key;
    std::optional<int> value; // Any fall of the value when absent.
};
constexpr std::array CLAIMS{
    Claim{"m_7h3_", 1},    // a planet's unlock reward
    Claim{"km118u_", 2},   // a league milestone
    Claim{"enm_5042_", {}} // the patrol's earnings
};

bool HasPrefix(std::string_view key, std::string_view prefix) {
    return key.starts_with(prefix);
}

// Gives nothing for a missing key, and also for text that is not wholly an int. from_chars stops
// at the first character it cannot use, so the end is checked too: 12 passes, while 12.5 and an
// empty text do not.
std::optional<int> Number(const Snapshot& snapshot, const std::string& key) {
    const auto found = snapshot.find(key);
    if (found == snapshot.end()) {
        return std::nullopt;
    }
    int value = 0;
    const std::string& text = found->second;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The keys that differ, added and deleted ones included.
std::vector<std::string> ChangedKeys(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : after) {
        const auto found = before.find(key);
        if (found == before.end() || found->second != value) {
            keys.push_back(key);
        }
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key)) {
            keys.push_back(key);
        }
    }
    return keys;
}

// How a key moved, with `absent` standing in for a missing value.
int Movement(const Snapshot& before, const Snapshot& after, const std::string& key, int absent = 0) {
    const int from = Number(before, key).value_or(absent);
    const int to = Number(after, key).value_or(absent);
    // Yields 1, 0 or -1, each comparison counting as 1 or 0: from 3 to 5 is 1 - 0. A key whose
    // text changed but is no number on either side gives 0, as both sides become the absent value.
    return (to > from) - (to < from);
}

class Change {
public:
    Change(const Snapshot& before, const Snapshot& after)
        : before(before), after(after), keys(ChangedKeys(before, after)) {}

    bool Rose(std::string_view prefix, int absent = 0) const { return Moved(prefix, 1, absent); }
    bool Fell(std::string_view prefix, int absent = 0) const { return Moved(prefix, -1, absent); }

    bool PaysOut() const {
        // A missing item count stands for -1, so an item first saved with a count of 0 is a gain.
        // A missing level stands for 1, so a level first saved as 1 is no gain and one saved as 2
        // is.
        return Rose(COINS) || Rose(CORES) || Rose(BOXES) || Rose(CARDS) || Rose(ITEM_COUNT, -1) ||
               std::ranges::any_of(ITEM_LEVELS, [&](std::string_view prefix) { return Rose(prefix, 1); });
    }

    // Anything bought with the money that fell, another currency included.
    bool BuysSomething() const {
        return std::ranges::any_of(keys, [&](const std::string& key) {
            // A currency that fell is the price and does not count, but one that rose does, so
            // coins turned into cores pass. Any other key outside the bookkeeping counts,
            // whichever way it changed.
            const bool isSpent = (key == COINS || key == CORES) && Fell(key);
            return !isSpent && std::ranges::none_of(BOOKKEEPING, [&](std::string_view prefix) {
                return HasPrefix(key, prefix);
            });
        });
    }

    bool Claims(const Claim& claim) const {
        return std::ranges::any_of(keys, [&](const std::string& key) {
            if (!HasPrefix(key, claim.key)) {
                return false;
            }
            // With a value set, only the step onto it is a claim: 1 to 2 matches a milestone, 2 to
            // 3 does not. Without one any fall will do, such as 40 to 0 or the deletion of a
            // positive number.
            return claim.value ? Number(after, key) == claim.value && Number(before, key) != claim.value
                               : Movement(before, after, key) < 0;
        });
    }

private:
    bool Moved(std::string_view prefix, int direction, int absent) const {
        // One key is enough, so Rose and Fell can both hold for the same prefix when one item
        // gains and another loses.
        return std::ranges::any_of(keys, [&](const std::string& key) {
            // A name that ends in an underscore stands for a family of keys and matches by its
            // beginning; any other, such as COINS, has to match whole.
            const bool matches = prefix.back() == '_' ? HasPrefix(key, prefix) : key == prefix;
            return matches && Movement(before, after, key, absent) == direction;
        });
    }

    // Only references are kept, so both snapshots must outlive the Change.
    const Snapshot& before;
    const Snapshot& after;
    std::vector<std::string> keys;
};

} // namespace

Snapshot SaveAudit::Take() {
    Snapshot snapshot;
    for (std::string& key : Preferences::Keys()) {
        // The value has to be read before the next line moves the key away. A key without a
        // description is kept with an empty text, so its coming and going still shows as a change.
        std::string value = Preferences::Describe(key).value_or("");
        snapshot.emplace(std::move(key), std::move(value));
    }
    return snapshot;
}

std::string SaveAudit::Fingerprint(const Snapshot& snapshot) {
    std::string whole;
    for (const auto& [key, value] : snapshot) {
        // The zero byte after each key and value marks where it ends; without it, key a with value
        // bc and key ab with value c would give the same text and so the same hash.
        whole.append(key).append(1, '\0').append(value).append(1, '\0');
    }
    return fmt::format("{:016x}", std::hash<std::string>()(whole));
}

std::string SaveAudit::DescribeChange(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> words;
    for (const std::string& key : ChangedKeys(before, after)) {
        const auto found = after.find(key);
        // A deleted key is written as key! and any other as key=value, with the new value only.
        words.push_back(found == after.end() ? key + "!" : key + "=" + found->second);
    }
    return fmt::format("{}", fmt::join(words, " "));
}

std::vector<std::string> SaveAudit::FindHalfChanges(const Snapshot& before, const Snapshot& after) {
    const Change change(before, after);
    std::vector<std::string> faults;
    const auto require = [&](bool whole, std::string_view what) {
        if (!whole) {
            faults.push_back(fmt::format("{}: {}", what, DescribeChange(before, after)));
        }
    };
    // The rules are tested independently, so one change can bring several faults, each with the
    // whole change in its text.
    if (change.Fell(COINS) || change.Fell(CORES)) {
        require(change.BuysSomething(), "paid for nothing");
    }
    if (change.Fell(BOXES)) {
        require(change.PaysOut(), "a box opened empty");
    }
    if (change.Fell(CARDS)) {
        require(
            std::ranges::any_of(ITEM_LEVELS, [&](std::string_view prefix) { return change.Rose(prefix, 1); }),
            "cards spent on nothing");
    }
    // A missing mark stands for 1, so a key that first appears as 0 is a fall, while deleting one
    // that held 1 is not.
    if (change.Fell(ITEM_ALIVE, 1)) {
        require(change.Rose(ITEM_COUNT, -1) || change.Rose(ITEM_LEVELS[1], 1), "items merged into nothing");
    }
    for (const Claim& claim : CLAIMS) {
        if (change.Claims(claim)) {
            require(change.PaysOut(), "a reward claimed unpaid");
        }
    }
    return faults;
}

void SaveAudit::AfterFrame() {
    Snapshot now = Take();
    if (now == last) {
        return;
    }
    // Each line is flushed by std::endl, so the journal is already handed to its stream's target
    // if the game crashes on a later frame.
    if (journal) {
        *journal << Fingerprint(now) << ' ' << DescribeChange(last, now) << std::endl;
    }
    for (const std::string& fault : FindHalfChanges(last, now)) {
        engine::Log::Fault("the save was left half-changed, {}", fault);
    }
    // Replaced last, as the journal and the rules both compare against it. It moves on after a
    // fault too, so a bad change is reported once and not on each frame that follows.
    last = std::move(now);
}

} // namespace tools
