/*
 * Converts between UTF-8 bytes and code points. Decoding peels one code at a time off the front of
 * a view, and TakeCode removes at least one byte per call, so the loop ends on broken input too.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
constexpr char32_t LAST_CODE = 0x10ffff;
constexpr int BITS_PER_TAIL = 6;
constexpr unsigned TAIL_MASK = 0x3f;
constexpr unsigned TAIL_MARK = 0x80;

int LeadingOnes(char byte) {
    // The count tells what a byte is: 0 for ASCII, 1 for a tail, 2 to 4 for the lead of a sequence
    // that long.
    return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t TakeCode(std::string_view& text) {
    const int length = LeadingOnes(text.front());
    char32_t code = static_cast<unsigned char>(text.front()) & (0x7fu >> length);
    text.remove_prefix(1);
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i) {
        if (text.empty() || LeadingOnes(text.front()) != 1) {
            // The byte that breaks the sequence is not consumed, so it starts the next code: E4 41
            // gives U+FFFD and then 'A'.
            return REPLACEMENT;
        }
        // E4 BD A0 goes from 4 through 0x13d to 0x4f60.
        code = code << BITS_PER_TAIL | (static_cast<unsigned char>(text.front()) & TAIL_MASK);
        text.remove_prefix(1);
    }
    return code <= LAST_CODE ? code : REPLACEMENT;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        codes += TakeCode(text);
    }
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned LEAD_MARKS[] = {0x00, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t code : text) {
        // 0x4f60 passes two of the thresholds, so it gets two tails and the lead 0xe0 | 4.
        const int tails = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(LEAD_MARKS[tails] | code >> (BITS_PER_TAIL * tails));
        for (int i = tails - 1; i >= 0; --i) {
            bytes += static_cast<char>(TAIL_MARK | (code >> (BITS_PER_TAIL * i) & TAIL_MASK));
        }
    }
    return bytes;
}

} // namespace engine
