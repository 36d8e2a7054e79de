#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A record is integers joined by dots.
std::string EncodeRecord(std::initializer_list<int> pieces);

// Nothing unless the text is exactly `count` 32-bit integers between dots and blanks.
std::optional<std::vector<int>> DecodeRecord(std::string_view text, size_t count);

// The sum, held at the ends of int.
int SaturatingAdd(int a, int b);

// Player names are measured in UTF-16 units, as a phone's text field counts them.
constexpr int MAX_NAME_LENGTH = 35;

// As many whole characters of `name` as fit into MAX_NAME_LENGTH.
std::string CutPlayerName(std::string_view name);

// "玩家" and six random letters and digits.
std::string GeneratePlayerName();

} // namespace game
