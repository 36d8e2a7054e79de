#pragma once

#include <vector>

#include "engine/render/gl/Batch.h"

namespace engine {

// Shrinks the quads of one picture to the part of it that shows, since a rasteriser shades every pixel of
// a quad, clear or not, and many pictures are mostly margin. `shown` is in the picture's texture
// coordinates, which the vertices still carry. A quad is trimmed only where that leaves its picture exactly
// where it was: a parallelogram whose texture runs along its sides, in one colour, and not so small that
// trimming would gain nothing. One that shows nothing is left out. Gives the end of the quads that are kept,
// from `first` on.
size_t TrimToShown(std::vector<FlatVertex>& vertices, size_t first, const Rect& shown);

} // namespace engine
