/*
 * Turns closed outlines into a grid of signed distances, one byte per pixel. Of() sizes a blank
 * field around the outline, then takes each segment once: Approach() keeps the smallest squared
 * distance per pixel, and Cross() records where the rows enter and leave the shape. A last pass
 * over the pixels joins the two, with the distance from the first and the sign from the second.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lowers the squared distances of the pixels within reach of a segment, given in pixel indices.
void Approach(const OutlineSegment& segment, int spread, const DistanceField& field,
              std::vector<float>& squares) {
    const Vec2 along = segment.to - segment.from;
    // The floor keeps a segment of no length from dividing by zero; it then acts as a point.
    const float inverseSquare = 1 / std::max(glm::dot(along, along), 1e-12f);
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(segment.from, segment.to)) - spread + 1, 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(segment.from, segment.to)) + spread,
                                     glm::ivec2(field.width - 1, field.height - 1));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) - segment.from;
            const Vec2 gap = offset - along * std::clamp(glm::dot(offset, along) * inverseSquare, 0.f, 1.f);
            float& square = squares[y * field.width + x];
            square = std::min(square, glm::dot(gap, gap));
        }
    }
}

// Notes where a segment crosses each row; summed along the row, the notes give the winding number.
void Cross(const OutlineSegment& segment, const DistanceField& field, std::vector<int>& crossings) {
    const auto [from, to] = segment;
    // Both ends are rounded up and the end row is left out, so a corner shared by two segments
    // counts once: y from 2 to 5 notes rows 2, 3 and 4, and from 5 to 7 rows 5 and 6. A level
    // segment notes none, which also keeps the division below from a zero height.
    const int end = static_cast<int>(std::ceil(std::max(from.y, to.y)));
    for (int y = static_cast<int>(std::ceil(std::min(from.y, to.y))); y < end; ++y) {
        const float x = std::lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
        crossings[y * field.width + static_cast<int>(std::ceil(x))] += to.y > from.y ? 1 : -1;
    }
}

DistanceField BlankAround(std::span<const OutlineSegment> outline, float margin) {
    Vec2 low = outline.front().from;
    Vec2 high = low;
    for (const OutlineSegment& segment : outline) {
        low = glm::min(low, glm::min(segment.from, segment.to));
        high = glm::max(high, glm::max(segment.from, segment.to));
    }
    low = glm::floor(low) - margin;
    high = glm::ceil(high) + margin;

    DistanceField field;
    field.topLeft = {low.x, high.y};
    field.width = static_cast<int>(high.x - low.x);
    field.height = static_cast<int>(high.y - low.y);
    field.pixels.resize(static_cast<size_t>(field.width) * field.height);
    return field;
}

} // namespace

DistanceField DistanceField::Of(std::span<const OutlineSegment> outline, int spread) {
    if (outline.empty()) {
        return {};
    }
    const auto reach = static_cast<float>(spread);
    DistanceField field = BlankAround(outline, reach);
    // Turns y downwards and shifts by half a pixel, so that whole indices are pixel centres.
    const auto toIndex = [&](Vec2 point) { return (point - field.topLeft) * Vec2(1, -1) - 0.5f; };

    std::vector<float> squares(field.pixels.size(), reach * reach);
    std::vector<int> crossings(field.pixels.size());
    for (const OutlineSegment& segment : outline) {
        const OutlineSegment placed{toIndex(segment.from), toIndex(segment.to)};
        Approach(placed, spread, field, squares);
        Cross(placed, field, crossings);
    }

    // The outline is closed, so the winding number is back at zero at the end of every row.
    int winding = 0;
    for (size_t i = 0; i < field.pixels.size(); ++i) {
        winding += crossings[i];
        const float share = std::sqrt(squares[i]) / reach * (winding != 0 ? 1.f : -1.f);
        // Spans 0 to 255 with 128 on the outline: at a spread of 10, a pixel 4 inside gets 128 +
        // 127.5 * 0.4 = 179.
        field.pixels[i] = static_cast<std::uint8_t>(128 + 127.5f * share);
    }
    return field;
}

} // namespace engine
