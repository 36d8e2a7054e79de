/*
 * Reads a color from 3, 6 or 8 hexadecimal digits, with or without a leading #, and gives nothing
 * for other text.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // Parsing stops at the first character that is not a digit, so an end short of the text means
    // stray characters.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    const auto channel = [bits](int shift, uint32_t mask) {
        // Dividing by the mask maps a full channel to 1: in "f80" the green is 8 / 15, about 0.53.
        return static_cast<float>(bits >> shift & mask) / static_cast<float>(mask);
    };
    switch (text.size()) {
    case 3:
        return Color{channel(8, 0xf), channel(4, 0xf), channel(0, 0xf), 1};
    case 6:
        return Color{channel(16, 0xff), channel(8, 0xff), channel(0, 0xff), 1};
    case 8:
        return Color{channel(24, 0xff), channel(16, 0xff), channel(8, 0xff), channel(0, 0xff)};
    default:
        return std::nullopt;
    }
}

} // namespace engine
