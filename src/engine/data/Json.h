#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JSON value, for what is exchanged with the outside. Objects keep their keys in the order given, and
// asking for what is not there gives null. JsonFields reads and writes whole records.
class Json {
public:
    Json(); // Null.
    explicit Json(const std::string& text);
    explicit Json(int number);
    explicit Json(bool truth);
    explicit Json(const char*) = delete;

    static Json Object();
    static Json Array(const std::vector<Json>& items);
    static std::optional<Json> Parse(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;

    Json operator[](std::string_view key) const;
    std::vector<Json> Items() const; // None unless it is an array.
    std::string Text() const;        // A string itself, nothing for null, and anything else as written.
    std::optional<int> Integer() const;
    std::optional<bool> Truth() const;

    // This object with the member added or replaced.
    [[nodiscard]] Json With(std::string_view key, const Json& member) const;

    // Without white space.
    std::string ToString() const;

private:
    struct Value;

    explicit Json(Value value);

    std::shared_ptr<const Value> value;
};

} // namespace engine
