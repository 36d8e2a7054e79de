#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A handle to a class or an object on the phone's side of the bridge. The default one is null.
struct NativeObject {
    std::string id;

    explicit operator bool() const { return !id.empty(); }
    bool operator==(const NativeObject&) const = default;
};

// Texts by key, in the order they were added.
using NativeMap = std::vector<std::pair<std::string, std::string>>;

// An argument or a result of a call over the bridge. The default one is null. The type is part of a
// method's signature, so a 64-bit parameter must be given as std::int64_t.
class NativeValue {
public:
    using Variant = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                                 NativeMap, NativeObject>;

    NativeValue() = default;
    template <class T>
    requires(!std::is_same_v<T, NativeValue> && std::is_constructible_v<Variant, T>) NativeValue(T value)
        : value(std::move(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }

    // The value, or T's default (false, 0, empty, null) if it has another type.
    template <class T>
    T As() const {
        const T* held = std::get_if<T>(&value);
        return held ? *held : T{};
    }

    // As it is written in a list of calls: `true`, `12`, `"text"`, `{key: value}`.
    std::string ToString() const;

private:
    Variant value;
};

using NativeArguments = std::vector<NativeValue>;

} // namespace engine
