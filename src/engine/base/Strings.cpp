/*
 * Trims, lowercases and splits texts. Trim returns a view into its argument, so that text must
 * outlive the result; ToLower and Split return strings of their own.
 */
#include "engine/base/Strings.h"

#include <cctype>

namespace engine::strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string text) {
    for (char& letter : text) {
        // A char may be negative, and tolower is undefined for negative values other than EOF.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, size_t mostParts) {
    std::vector<std::string> parts;
    // Stops one part short, as the rest is added below: "a,b,c" with mostParts 2 gives "a" and
    // "b,c".
    while (parts.size() + 1 < mostParts) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos) {
            break;
        }
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

} // namespace engine::strings
