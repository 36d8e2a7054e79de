/*
 * Reads insets from content: a list of two gives x to left and right and y to bottom and top,
 * anything else is read as four sides.
 */
#include "engine/ui/Insets.h"

#include "engine/data/Fields.h"

namespace engine {

void ReadValue(const Data& data, Insets& insets) {
    if (data.IsList() && data.Items().size() == 2) {
        const auto both = Fields::Read<Vec2>(data);
        insets = {both.x, both.y, both.x, both.y};
        return;
    }
    const auto sides = Fields::Read<Vec4>(data);
    insets = {sides.x, sides.y, sides.z, sides.w};
}

} // namespace engine
