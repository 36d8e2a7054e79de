/*
 * Cuts a script line into words and matches a word to its choice, reporting bad input as a
 * PlaytestError.
 */
#include "playtest/Words.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace tools {

Words SplitWords(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    // Skipping blanks first lets a trailing blank end the loop instead of adding an empty word. A
    // # inside a word, as in a#b, is kept.
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) {
            throw PlaytestError("a closing quote is missing");
        }
    }
    return words;
}

int ParseChoice(std::string_view word, std::initializer_list<std::string_view> choices) {
    const auto* found = std::ranges::find(choices, word);
    if (found == choices.end()) {
        throw PlaytestError(fmt::format("'{}' is none of {}", word, fmt::join(choices, ", ")));
    }
    return static_cast<int>(found - choices.begin());
}

} // namespace tools
