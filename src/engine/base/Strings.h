#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small operations on texts. White space and letter case are those of ASCII.

namespace engine::strings {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string text);

// Never empty. The last of `mostParts` keeps any further separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               size_t mostParts = std::numeric_limits<size_t>::max());

// Nothing unless the text, but for white space around it, is a decimal number that a T can hold.
template <class T = int>
std::optional<T> ToInteger(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace engine::strings
