/*
 * Keeps a byte field that is written in rectangles, stamping each row it touches with the number
 * of the write, so that a reader can compare stamps and fetch only newer rows.
 */
#include "engine/render/DistanceFieldTexture.h"

#include <stdexcept>

namespace engine {

DistanceFieldTexture::DistanceFieldTexture(Pixels size)
    : size(size), field(static_cast<size_t>(size.x) * size.y), rowRevisions(size.y, 1) {}

void DistanceFieldTexture::WriteRegion(Pixels corner, Pixels extent, std::span<const uint8_t> values) {
    const Pixels end = corner + extent;
    // Checked before anything changes, so a refused write leaves field and revisions as they were.
    if (corner.x < 0 || corner.y < 0 || end.x > size.x || end.y > size.y ||
        std::ssize(values) < extent.x * extent.y) {
        throw std::out_of_range("the region does not fit the distance field");
    }
    ++revision;
    for (int y = 0; y < extent.y; ++y) {
        std::copy_n(values.begin() + y * extent.x, extent.x,
                    field.begin() + (corner.y + y) * size.x + corner.x);
        rowRevisions[corner.y + y] = revision;
    }
}

Bitmap DistanceFieldTexture::Paint(float, const Studio&) const {
    Bitmap bitmap(size);
    for (size_t i = 0; i < field.size(); ++i) {
        // White multiplied by its alpha has the same byte in every channel.
        std::fill_n(bitmap.Bytes() + i * Bitmap::CHANNELS, Bitmap::CHANNELS, field[i]);
    }
    return bitmap;
}

} // namespace engine
