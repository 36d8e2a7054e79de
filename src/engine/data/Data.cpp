/*
 * Builds the immutable nodes that Data values share and reads them back with a check of their
 * kind. Lists and maps work out their hash and plain flag from those of their children, so a tree
 * is built from the leaves up and neither question needs a walk later. A Data without a node reads
 * as nothing. Accessors that meet the wrong kind end in Fail, which puts the place before the
 * message.
 */
#include "engine/data/Data.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/base/FatalError.h"
#include "engine/data/Expander.h"

namespace engine {
namespace {

uint64_t Mix(uint64_t hash, uint64_t more) {
    hash = (hash ^ more) * 0x9e3779b97f4a7c15;
    return hash ^ (hash >> 29);
}

// The whole text must be one finite number: "12" gives 12, while "12px", " 12", "inf" and an empty
// text give no number.
std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

struct Data::Value {
    Kind kind;
    Place place;
    bool plain = true;
    // Starts from the kind, which must be declared above it. An empty list thus hashes to 2 and an
    // empty map to 3.
    uint64_t hash = static_cast<uint64_t>(kind);
    std::string text;
    std::vector<Data> items;
    std::vector<Entry> entries;
};

Data::Data(Value&& content) : value(std::make_shared<const Value>(std::move(content))) {}

Data Data::MakeNothing(Place place) {
    return Data(Value{Kind::NOTHING, place});
}

Data Data::MakeText(std::string text, Place place) {
    Value content{Kind::TEXT, place};
    // This and the hash read the text, so both must come before the move.
    content.plain = !Expander::IsFormula(text);
    content.hash = std::hash<std::string>()(text);
    content.text = std::move(text);
    return Data(std::move(content));
}

Data Data::MakeList(std::vector<Data> items, Place place) {
    Value content{Kind::LIST, place};
    for (const Data& item : items) {
        content.plain = content.plain && item.IsPlain();
        // Mixing depends on order, so the same items in another order are another value to a
        // cache. The place is left out.
        content.hash = Mix(content.hash, item.Hash());
    }
    content.items = std::move(items);
    return Data(std::move(content));
}

Data Data::MakeMap(std::vector<Entry> entries, Place place) {
    Value content{Kind::MAP, place};
    for (const auto& [key, item] : entries) {
        // One directive or formula among the keys is enough: Expander hands plain data back
        // untouched, so a map wrongly marked plain would keep its directives in the result.
        content.plain =
            content.plain && item.IsPlain() && !Expander::IsDirective(key) && !Expander::IsFormula(key);
        content.hash = Mix(Mix(content.hash, std::hash<std::string>()(key)), item.Hash());
    }
    content.entries = std::move(entries);
    return Data(std::move(content));
}

Data::Kind Data::GetKind() const {
    return value ? value->kind : Kind::NOTHING;
}

bool Data::IsNumber() const {
    return IsText() && ParseNumber(value->text);
}

const std::string& Data::Text() const {
    if (!IsText()) {
        Fail("expected a single value");
    }
    return value->text;
}

double Data::Number() const {
    const std::optional<double> number = IsText() ? ParseNumber(value->text) : std::nullopt;
    if (!number) {
        Fail(IsText() ? fmt::format("expected a number, not '{}'", value->text) : "expected a number");
    }
    return *number;
}

bool Data::Bool() const {
    if (!IsText() || (value->text != "true" && value->text != "false")) {
        Fail("expected true or false");
    }
    return value->text == "true";
}

// The span points into the shared node, so it is valid only while some Data still holds that node.
std::span<const Data> Data::Items() const {
    if (IsNothing()) {
        return {};
    }
    if (!IsList()) {
        Fail("expected a list");
    }
    return value->items;
}

std::span<const Data::Entry> Data::Entries() const {
    if (IsNothing()) {
        return {};
    }
    if (!IsMap()) {
        Fail("expected keys with values");
    }
    return value->entries;
}

// Returns null for an absent key and for nothing, but fails on a text or a list, because Entries
// does.
const Data* Data::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key == key) {
            return &entry.value;
        }
    }
    return nullptr;
}

// The 0 matches the hash that MakeNothing gives, so both forms of nothing are equal as keys.
uint64_t Data::Hash() const {
    return value ? value->hash : 0;
}

bool Data::IsPlain() const {
    return !value || value->plain;
}

Data::Place Data::GetPlace() const {
    return value ? value->place : Place{};
}

std::string Data::Where() const {
    const Place place = GetPlace();
    return place.file ? fmt::format("{}:{}", *place.file, place.line) : "content";
}

void Data::Fail(std::string_view message) const {
    throw FatalError(fmt::format("{}: {}", Where(), message));
}

} // namespace engine
