#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value of a content file: nothing, a text, a list or a map, with the place where it was written.
// It is immutable and cheap to copy. Every accessor fails with file and line when the value is of
// another kind.
class Data {
public:
    enum class Kind { NOTHING, TEXT, LIST, MAP };

    struct Place {
        const std::string* file = nullptr; // Lives as long as the program.
        int line = 0;
    };

    struct Entry;

    Data() = default;
    static Data MakeNothing(Place place);
    static Data MakeText(std::string text, Place place);
    static Data MakeList(std::vector<Data> items, Place place);
    static Data MakeMap(std::vector<Entry> entries, Place place);

    // Plain YAML, without template expansion.
    static Data Parse(std::string_view yaml, std::string_view fileName);

    Kind GetKind() const;
    bool IsNothing() const { return GetKind() == Kind::NOTHING; }
    bool IsText() const { return GetKind() == Kind::TEXT; }
    bool IsList() const { return GetKind() == Kind::LIST; }
    bool IsMap() const { return GetKind() == Kind::MAP; }
    bool IsNumber() const;

    const std::string& Text() const;
    double Number() const;
    bool Bool() const;

    // "Nothing" counts as an empty list and as an empty map.
    std::span<const Data> Items() const;
    std::span<const Entry> Entries() const;
    const Data* Find(std::string_view key) const;

    // Equal for equal values, wherever they were written: a key for caches.
    uint64_t Hash() const;

    // True when nothing in or below this value is template syntax.
    bool IsPlain() const;

    Place GetPlace() const;
    std::string Where() const; // "file:line"
    [[noreturn]] void Fail(std::string_view message) const;

private:
    struct Value;

    explicit Data(Value&& content);

    std::shared_ptr<const Value> value;
};

struct Data::Entry {
    std::string key;
    Data value;
};

} // namespace engine
