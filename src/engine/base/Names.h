#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of types and enumerators as the compiler knows them, so that content files can use them
// without a table that would have to be kept in step with the code.

namespace engine {
namespace detail {

// The last identifier of a template argument in a signature that ends "... = game::Scope]".
constexpr std::string_view LastIdentifier(std::string_view signature) {
    signature.remove_suffix(1);
    return signature.substr(signature.find_last_of(" :)") + 1);
}

template <class T>
constexpr auto NameOfType() {
    return LastIdentifier(__PRETTY_FUNCTION__);
}

// A number without an enumerator is printed as a cast, "(State)7", and gets an empty name.
template <auto VALUE>
constexpr auto NameOfValue() {
    const std::string_view name = LastIdentifier(__PRETTY_FUNCTION__);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

constexpr int FIRST_ENUMERATOR = -1;
constexpr int ENUMERATOR_RANGE = 40;

template <class Enum, int... INDEX>
constexpr auto NamesOfValues(std::integer_sequence<int, INDEX...>) {
    return std::array{NameOfValue<static_cast<Enum>(INDEX + FIRST_ENUMERATOR)>()...};
}

template <class Enum>
inline constexpr auto ENUMERATOR_NAMES =
    NamesOfValues<Enum>(std::make_integer_sequence<int, ENUMERATOR_RANGE>());

} // namespace detail

// The name of a class without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return detail::NameOfType<T>();
}

// The name of an enumerator numbered from -1 to 38; empty for a number that has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const long index = static_cast<long>(value) - detail::FIRST_ENUMERATOR;
    return index >= 0 && index < detail::ENUMERATOR_RANGE ? detail::ENUMERATOR_NAMES<Enum>[index] : "";
}

// The enumerator with that number, for numbers that come from outside.
template <class Enum>
constexpr std::optional<Enum> EnumFromInt(int number) {
    const auto value = static_cast<Enum>(number);
    return EnumName(value).empty() ? std::nullopt : std::optional(value);
}

} // namespace engine
