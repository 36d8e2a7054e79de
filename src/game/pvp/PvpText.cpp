/*
 * Formats numbers and edits UTF-8 text by whole characters rather than bytes.
 */
#include "game/pvp/PvpText.h"

#include <cstdlib>

namespace game {
namespace {

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string GroupedNumber(int number) {
    // Widened first, since the lowest int has no positive counterpart in int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(number)));
    // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567, then
    // 1,234,567.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return number < 0 ? "-" + digits : digits;
}

int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char byte : text) {
        count += StartsCharacter(byte);
    }
    return count;
}

std::string ReplaceCharacter(const std::string& text, int index, std::string_view mark) {
    int character = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        // The count moves only on a byte that begins a character, so a negative index never
        // matches.
        if (!StartsCharacter(text[i]) || ++character != index) {
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && !StartsCharacter(text[end])) {
            ++end;
        }
        return text.substr(0, i) + std::string(mark) + text.substr(end);
    }
    return text;
}

} // namespace game
