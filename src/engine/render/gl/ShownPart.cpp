#include "engine/render/gl/ShownPart.h"

#include <array>

namespace engine {
namespace {

constexpr size_t CORNERS = 4;
// How far two corners may be from making a parallelogram, in clip space before the division.
constexpr float SLACK = 1e-4f;
// A quad narrower than this on the screen, in normalised device coordinates, is left whole: it costs little,
// and a rasteriser's sums for so thin a triangle are sensitive enough to its corners that trimming would move
// a pixel.
constexpr float LEAST_TRIMMED_SIDE = 0.05f;

using Quad = std::array<FlatVertex, CORNERS>;

Vec2 UvOf(const FlatVertex& vertex) {
    return Vec2(vertex.uvAndSetting);
}

// The corners at the low and high ends of the texture's two axes, by index into the quad, when each side
// runs along one axis of the texture.
std::optional<std::array<size_t, CORNERS>> CornersByUv(const Quad& quad, const Rect& uv) {
    std::array<size_t, CORNERS> found{CORNERS, CORNERS, CORNERS, CORNERS};
    for (size_t i = 0; i < CORNERS; ++i) {
        const Vec2 at = UvOf(quad[i]);
        const bool right = at.x == uv.max.x;
        const bool bottom = at.y == uv.max.y;
        if ((!right && at.x != uv.min.x) || (!bottom && at.y != uv.min.y)) {
            return std::nullopt;
        }
        found[static_cast<size_t>(right) + 2 * static_cast<size_t>(bottom)] = i;
    }
    if (std::ranges::find(found, CORNERS) != found.end()) {
        return std::nullopt;
    }
    return found;
}

bool IsParallelogram(const Quad& quad, const std::array<size_t, CORNERS>& corner) {
    const Vec4 across = quad[corner[1]].clipPosition - quad[corner[0]].clipPosition;
    const Vec4 acrossBelow = quad[corner[3]].clipPosition - quad[corner[2]].clipPosition;
    const auto largest = [](Vec4 v) {
        return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z), std::abs(v.w)});
    };
    return largest(across - acrossBelow) <= SLACK * (largest(across) + largest(acrossBelow) + 1);
}

bool IsWorthTrimming(const Quad& quad, const std::array<size_t, CORNERS>& corner) {
    const auto onScreen = [&](size_t i) {
        const Vec4 clip = quad[corner[i]].clipPosition;
        return clip.w > 0 ? std::optional(Vec2(clip) / clip.w) : std::nullopt;
    };
    const auto origin = onScreen(0);
    const auto across = onScreen(1);
    const auto down = onScreen(2);
    // Partly behind the eye, it reaches far across the screen.
    if (!origin || !across || !down) {
        return true;
    }
    return glm::distance(*origin, *across) >= LEAST_TRIMMED_SIDE &&
           glm::distance(*origin, *down) >= LEAST_TRIMMED_SIDE;
}

bool IsOneColour(const Quad& quad) {
    return std::ranges::all_of(quad, [&](const FlatVertex& vertex) { return vertex.color == quad[0].color; });
}

// Exact at both ends, and between two equal values, so that a side that stays where it was, and an edge that
// runs along a pixel axis, keep their corners to the last bit: a rasteriser takes a rectangle's faster way
// only when it is one exactly, and an edge moved by a rounding may cover another pixel.
template <class Value>
Value Between(const Value& from, const Value& to, float share) {
    if (share == 0) {
        return from;
    }
    return share == 1 ? to : from + (to - from) * share;
}

// Moves each corner to the part's corner on the same side, along the quad's own sides.
void Trim(Quad& quad, const std::array<size_t, CORNERS>& corner, const Rect& uv, const Rect& part) {
    const Quad original = quad;
    const auto at = [&](size_t i) { return original[corner[i]].clipPosition; };
    const Vec2 low = (part.min - uv.min) / uv.Size();
    const Vec2 high = (part.max - uv.min) / uv.Size();
    for (size_t i = 0; i < CORNERS; ++i) {
        const Vec2 share((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y);
        FlatVertex& vertex = quad[corner[i]];
        vertex.clipPosition =
            Between(Between(at(0), at(1), share.x), Between(at(2), at(3), share.x), share.y);
        vertex.uvAndSetting =
            Vec3((i & 1) ? part.max.x : part.min.x, (i & 2) ? part.max.y : part.min.y, vertex.uvAndSetting.z);
    }
}

// False when the quad shows nothing. One that samples only a line of the picture is kept as it is.
bool TrimQuad(Quad& quad, const Rect& shown) {
    Rect uv{UvOf(quad[0]), UvOf(quad[0])};
    for (const FlatVertex& vertex : quad) {
        uv = {glm::min(uv.min, UvOf(vertex)), glm::max(uv.max, UvOf(vertex))};
    }
    if (uv.IsEmpty()) {
        return true;
    }
    const Rect part = uv.Intersection(shown);
    if (part.IsEmpty()) {
        return false;
    }
    const auto corner = CornersByUv(quad, uv);
    if (part != uv && corner && IsParallelogram(quad, *corner) && IsOneColour(quad) &&
        IsWorthTrimming(quad, *corner)) {
        Trim(quad, *corner, uv, part);
    }
    return true;
}

} // namespace

size_t TrimToShown(std::vector<FlatVertex>& vertices, size_t first, const Rect& shown) {
    size_t kept = first;
    for (size_t at = first; at + CORNERS <= vertices.size(); at += CORNERS) {
        Quad quad;
        std::copy_n(vertices.begin() + static_cast<std::ptrdiff_t>(at), CORNERS, quad.begin());
        if (!TrimQuad(quad, shown)) {
            continue;
        }
        std::ranges::copy(quad, vertices.begin() + static_cast<std::ptrdiff_t>(kept));
        kept += CORNERS;
    }
    return kept;
}

} // namespace engine
