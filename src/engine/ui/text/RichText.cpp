/*
 * Splits a string into letters that each carry their full style. ParseRichText() walks along the
 * text: FollowTag() consumes a tag and pushes or pops a style on a stack, and the text up to the
 * next '<' takes the style on top. What is not a known tag is kept as letters.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

std::optional<float> ReadPercent(std::string_view text) {
    int percent = 0;
    const char* end = text.data() + text.size();
    // A failed read leaves `percent` at 0, which is refused like a negative one; "150%" gives 1.5
    // and "150" nothing.
    const char* rest = std::from_chars(text.data(), end, percent).ptr;
    if (percent <= 0 || std::string_view(rest, end) != "%") {
        return std::nullopt;
    }
    return static_cast<float>(percent) / 100;
}

// The style inside an opening tag; nothing when it is not one.
std::optional<Letter> Opened(std::string_view tag, Letter style) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "b") {
        style.bold = true;
    } else if (tag == "i") {
        style.italic = true;
    } else if (tag.starts_with("color=") && Color::FromHex(value)) {
        style.color = Color::FromHex(value);
    } else if (tag.starts_with("size=") && ReadPercent(value)) {
        // Replaces the outer scale and does not multiply it: 50% inside 200% gives 0.5.
        style.scale = *ReadPercent(value);
    } else {
        return std::nullopt;
    }
    return style;
}

// Follows the tag with which `text` begins, and returns its length: 0 when there is none.
size_t FollowTag(std::string_view text, std::vector<Letter>& styles) {
    const size_t end = text.find('>');
    if (!text.starts_with('<') || end == text.npos) {
        return 0;
    }
    const std::string_view tag = text.substr(1, end - 1);
    // The base style is never popped, so a surplus closing tag is shown as text. A closing tag
    // ends the style opened last, whatever its name.
    if (styles.size() > 1 && (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size")) {
        styles.pop_back();
    } else if (const std::optional<Letter> style = Opened(tag, styles.back())) {
        styles.push_back(*style);
    } else {
        return 0;
    }
    return end + 1;
}

void Append(std::string_view text, Letter style, std::vector<Letter>& letters) {
    for (const char32_t code : DecodeUtf8(text)) {
        style.code = code;
        letters.push_back(style);
    }
}

} // namespace

std::vector<Letter> ParseRichText(std::string_view text, const Letter& base) {
    std::vector<Letter> letters;
    std::vector<Letter> styles{base};
    while (!text.empty()) {
        size_t length = FollowTag(text, styles);
        if (length == 0) {
            // The search starts at 1 to get past a '<' that opens no tag, so the loop always
            // advances: "1 < 2" is taken as "1 " and "< 2".
            length = std::min(text.find('<', 1), text.size());
            Append(text.substr(0, length), styles.back(), letters);
        }
        text.remove_prefix(length);
    }
    return letters;
}

std::vector<Letter> ParsePlainText(std::string_view text, const Letter& base) {
    std::vector<Letter> letters;
    Append(text, base, letters);
    return letters;
}

} // namespace engine
