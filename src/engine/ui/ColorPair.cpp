/*
 * Reads a colour pair from content: a text is one colour for both ends, anything else is read as
 * an array of two, top first.
 */
#include "engine/ui/ColorPair.h"

#include "engine/data/Fields.h"

namespace engine {

void ReadValue(const Data& data, ColorPair& pair) {
    if (data.IsText()) {
        pair.top = pair.bottom = Fields::Read<Color>(data);
        return;
    }
    const auto [top, bottom] = Fields::Read<std::array<Color, 2>>(data);
    pair = {top, bottom};
}

} // namespace engine
