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

// A linear sampler reaches half a texel past a coordinate; a whole one leaves room for rounding. Past an edge
// the sampler repeats the edge's texels, so a picture that shows at an edge shows on beyond it.
Rect ShownBetween(Pixels first, Pixels end, Pixels size) {
    constexpr float BEYOND = std::numeric_limits<float>::infinity();
    const Vec2 low = Vec2(first - 1) / Vec2(size);
    const Vec2 high = Vec2(end + 1) / Vec2(size);
    return {glm::mix(low, Vec2(-BEYOND), glm::lessThanEqual(low, Vec2(0))),
            glm::mix(high, Vec2(BEYOND), glm::greaterThanEqual(high, Vec2(1)))};
}

bool IsClear(const std::uint8_t* pixel) {
    return std::all_of(pixel, pixel + Bitmap::CHANNELS, [](std::uint8_t channel) { return channel == 0; });
}

} // namespace

Opacity::Opacity(const Bitmap& bitmap) : size(bitmap.Size()), rows(static_cast<size_t>(size.y)) {
    const std::uint8_t* pixel = bitmap.Bytes();
    Pixels first = size;
    Pixels last(-1);
    for (int y = 0; y < size.y; ++y) {
        Run& longest = rows[static_cast<size_t>(y)];
        int start = 0;
        for (int x = 0; x < size.x; ++x, pixel += Bitmap::CHANNELS) {
            if (!IsClear(pixel)) {
                first = glm::min(first, Pixels(x, y));
                last = glm::max(last, Pixels(x, y));
            }
            if (pixel[Bitmap::CHANNELS - 1] != OPAQUE_ALPHA) {
                start = x + 1;
            } else if (x + 1 - start > longest.end - longest.first) {
                longest = {start, x + 1};
            }
        }
    }
    if (last.x >= 0) {
        shown = ShownBetween(first, last + 1, size);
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
