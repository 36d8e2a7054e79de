#pragma once

#include <string>

namespace game {

// A number with commas between the thousands, as the boards show points: 1,234,567.
std::string GroupedNumber(int number);

// `text` with the character at `index` (counted in characters, not bytes) replaced by `mark`; as it was
// when the index lies outside.
std::string ReplaceCharacter(const std::string& text, int index, std::string_view mark);
int CharacterCount(const std::string& text);

} // namespace game
