/*
 * Keeps the books for one pass of a Bind. While loading, Take marks each key that a field asked
 * for, and RejectUnknownKeys then fails on the rest; while cloning, values are saved under their
 * keys and found again by them. Content shared by name is held here as well.
 */
#include "engine/data/Fields.h"

#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/data/Content.h"

namespace engine {
namespace {

// The type is part of the key, so one name loaded as two types gives two objects.
PerRun<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>> sharedContent;

} // namespace

// The parameter has been moved from by now, so the size must come from the member, which is
// declared before it.
Fields::Fields(Mode mode, Data source, const Links* links)
    : mode(mode), source(std::move(source)), links(links), taken(this->source.Entries().size()) {}

void Fields::Check(bool holds, std::string_view problem) const {
    // A clone has no source to blame, so checks count only while loading.
    if (!holds && IsLoading()) {
        source.Fail(problem);
    }
}

const Data* Fields::Take(std::string_view key) {
    const std::span<const Data::Entry> entries = source.Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key != key) {
            continue;
        }
        if (entries[i].value.IsNothing()) {
            // Nearly always a colour that YAML took for a comment.
            entries[i].value.Fail(fmt::format("'{}' has no value (put a colour's # in quotes)", key));
        }
        taken[i] = true;
        return &entries[i].value;
    }
    return nullptr;
}

// Must run after the Bind, when every wanted key has been taken.
void Fields::RejectUnknownKeys() const {
    for (size_t i = 0; i < taken.size(); ++i) {
        if (!taken[i]) {
            const Data::Entry& entry = source.Entries()[i];
            entry.value.Fail(fmt::format("unknown key '{}'", entry.key));
        }
    }
}

void Fields::FailMissing(std::string_view key) const {
    source.Fail(fmt::format("'{}' is missing", key));
}

void Fields::Save(std::string_view key, std::any value) {
    saved.emplace_back(key, std::move(value));
}

const std::any* Fields::Saved(std::string_view key) const {
    for (const auto& [savedKey, value] : saved) {
        if (savedKey == key) {
            return &value;
        }
    }
    return nullptr;
}

Data Fields::LoadNamed(std::string_view name, const Data& from) {
    return Content::Load(name, from);
}

std::shared_ptr<void>& Fields::SharedSlot(std::type_index type, std::string_view name) {
    // Creates an empty slot on first use. References into a map survive insertions, so LoadShared
    // can hold one while nested content fills other slots.
    return (*sharedContent)[{type, std::string(name)}];
}

} // namespace engine
