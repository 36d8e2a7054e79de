#pragma once

#include <span>

#include "engine/render/Texture.h"

namespace engine {

// One byte to a pixel, filled in piece by piece: a sheet of glyphs. Create it with std::make_shared and draw
// it with `TriangleStyle::edge` set.
class DistanceFieldTexture : public Texture {
public:
    explicit DistanceFieldTexture(Pixels size);

    // `values` holds the region's rows from the top, without gaps.
    void WriteRegion(Pixels corner, Pixels extent, std::span<const uint8_t> values);

    Vec2 Size() const override { return size; }
    // White, with the field as its alpha.
    Bitmap Paint(float scale, const Studio& studio) const override;

    // Counts writes, so that the renderer sends only the rows that are new to it.
    int Revision() const { return revision; }
    int RevisionOfRow(int y) const { return rowRevisions[y]; }
    const uint8_t* Row(int y) const { return &field[static_cast<size_t>(y) * size.x]; }

private:
    Pixels size;
    std::vector<uint8_t> field;
    std::vector<int> rowRevisions;
    int revision = 1;
};

} // namespace engine
