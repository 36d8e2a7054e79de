#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// One character with the style that the tags around it give it.
struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    bool italic = false;
};

// Reads the tags <b>, <i>, <color=#rrggbb> and <size=70%>, each closed by </name>. Anything else in
// angle brackets stays as it is. `base` is the style outside all tags.
std::vector<Letter> ParseRichText(std::string_view text, const Letter& base);

// The same without tags, for what a player has typed.
std::vector<Letter> ParsePlainText(std::string_view text, const Letter& base);

} // namespace engine
