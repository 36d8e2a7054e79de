#include "engine/render/Opacity.h"

namespace engine {
namespace {

constexpr std::uint8_t OPAQUE_ALPHA = 255;

// A linear sampler reads the texels on either side of a point half a texel from their centres. The slack
// makes up for rounding on the way.
constexpr float SLACK = 0.01f;

// The texels that may be read between two coordinates, from the first to before the end.
std::pair<int, int> TexelsBetween(float from, float to, int count) {
    const auto texels = static_cast<float>(count);
    const int first = std::max(FloorToInt(from * texels - 0.5f - SLACK), 0);
    const int end = std::min(FloorToInt(to * texels - 0.5f + SLACK) + 2, count);
    return {first, end};
}

} // namespace

Opacity::Opacity(const Bitmap& bitmap) : size(bitmap.Size()), rows(static_cast<size_t>(size.y)) {
    const std::uint8_t* pixel = bitmap.Bytes();
    for (Run& longest : rows) {
        int start = 0;
        for (int x = 0; x < size.x; ++x, pixel += Bitmap::CHANNELS) {
            if (pixel[Bitmap::CHANNELS - 1] != OPAQUE_ALPHA) {
                start = x + 1;
            } else if (x + 1 - start > longest.end - longest.first) {
                longest = {start, x + 1};
            }
        }
    }
}

bool Opacity::IsOpaque(const Rect& uv) const {
    if (rows.empty()) {
        return false;
    }
    const auto [left, right] = TexelsBetween(uv.min.x, uv.max.x, size.x);
    const auto [top, bottom] = TexelsBetween(uv.min.y, uv.max.y, size.y);
    for (int y = top; y < bottom; ++y) {
        const Run& run = rows[static_cast<size_t>(y)];
        if (run.first > left || run.end < right) {
            return false;
        }
    }
    return top < bottom && left < right;
}

} // namespace engine
