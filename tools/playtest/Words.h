#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "playtest/PlaytestError.h"

// Reading a script's line.

namespace tools {

using Words = std::vector<std::string>;

// Blanks part the words, except inside double quotes. A word that starts with # starts a comment.
Words SplitWords(const std::string& line);

template <class Number>
std::optional<Number> TryParse(std::string_view word) {
    if (word.starts_with('+')) {
        word.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    const bool isValid = error == std::errc() && end == word.end() && std::isfinite(number);
    return isValid ? std::optional(number) : std::nullopt;
}

template <class Number>
Number Parse(std::string_view word) {
    if (const std::optional<Number> number = TryParse<Number>(word)) {
        return *number;
    }
    throw PlaytestError(
        fmt::format("'{}' is not a{} number", word, std::is_integral_v<Number> ? " whole" : ""));
}

// The position of `word` among `choices`.
int ParseChoice(std::string_view word, std::initializer_list<std::string_view> choices);

} // namespace tools
