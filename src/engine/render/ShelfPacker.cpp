/*
 * Fills shelves from left to right and stacks new ones below; places are not given back.
 */
#include "engine/render/ShelfPacker.h"

namespace engine {

std::optional<Pixels> ShelfPacker::Place(Pixels size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        // A picture 20 high takes a shelf 20 to 30 high, so little height is wasted.
        const bool snug = size.y <= candidate.height && candidate.height <= size.y * 3 / 2;
        return snug && candidate.next.x + size.x <= side;
    });
    if (shelf == shelves.end()) {
        if (usedHeight + size.y > side || size.x > side) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelf, {{0, usedHeight}, size.y});
        usedHeight += size.y;
    }
    const Pixels corner = shelf->next;
    shelf->next.x += size.x;
    return corner;
}

} // namespace engine
