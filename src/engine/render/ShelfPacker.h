#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// Hands out places on a square sheet, in rows of pictures of about the same height.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side(side) {}

    // The top left corner of a free place; nothing when the sheet is too full.
    std::optional<Pixels> Place(Pixels size);

private:
    struct Shelf {
        Pixels next;
        int height;
    };

    int side;
    int usedHeight = 0;
    std::vector<Shelf> shelves;
};

} // namespace engine
