/*
 * Looks up, merges and reads colours by paint name, where a later colour replaces an earlier one.
 */
#include "engine/render/Palette.h"

#include "engine/data/Values.h"

namespace engine {

const Color* Palette::Find(std::string_view paint) const {
    const auto found = colors.find(paint);
    return found == colors.end() ? nullptr : &found->second;
}

void Palette::Overlay(const Palette& other) {
    for (const auto& [paint, color] : other.colors) {
        colors[paint] = color;
    }
}

Bitmap Palette::Paint(float, const Studio&) const {
    const Color* main = Find("main");
    return Bitmap(Pixels(1), main ? *main : Color::WHITE);
}

// Adds to what the palette already holds, so paints that the data leaves out keep their colours.
void ReadValue(const Data& data, Palette& palette) {
    for (const auto& [paint, color] : data.Entries()) {
        ReadValue(color, palette.colors[paint]);
    }
}

} // namespace engine
