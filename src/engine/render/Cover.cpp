#include "engine/render/Cover.h"

#include <algorithm>

namespace engine {
namespace {

const Rect WHOLE_VIEW{Vec2(-1), Vec2(1)};
// How far, in clip space, a corner may lie from where it counts as being: a twentieth of a pixel, which
// reaches none of a pixel's samples.
constexpr float TOLERANCE = 1e-4f;
constexpr std::array<Vec2, 4> VIEW_CORNERS{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool HoldsView(const std::array<Vec2, 4>& quad) {
    const float area = Cross(quad[2] - quad[0], quad[3] - quad[1]);
    if (area == 0) {
        return false;
    }
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 edge = quad[(i + 1) % quad.size()] - quad[i];
        const float limit = -TOLERANCE * glm::length(edge);
        for (const Vec2& corner : VIEW_CORNERS) {
            if (Cross(edge, corner - quad[i]) * glm::sign(area) < limit) {
                return false;
            }
        }
    }
    return true;
}

// Which corner of the bounds a point is at, as a bit for each axis, if any.
std::optional<int> CornerOf(Vec2 point, const Rect& bounds) {
    int corner = 0;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(point[axis] - bounds.max[axis]) <= TOLERANCE) {
            corner |= 1 << axis;
        } else if (std::abs(point[axis] - bounds.min[axis]) > TOLERANCE) {
            return std::nullopt;
        }
    }
    return corner;
}

// An upright quad has a corner at each of its bounds', and its first and third are opposite, since the
// diagonal between them is the one that its two triangles share.
std::optional<Rect> Upright(const std::array<Vec2, 4>& quad) {
    Rect bounds{quad[0], quad[0]};
    for (const Vec2& corner : quad) {
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    std::array<int, 4> corners{};
    int seen = 0;
    for (size_t i = 0; i < quad.size(); ++i) {
        const std::optional<int> corner = CornerOf(quad[i], bounds);
        if (!corner) {
            return std::nullopt;
        }
        corners[i] = *corner;
        seen |= 1 << *corner;
    }
    constexpr int ALL_CORNERS = 0b1111;
    constexpr int OPPOSITE = 0b11;
    if (seen != ALL_CORNERS || (corners[0] ^ corners[2]) != OPPOSITE) {
        return std::nullopt;
    }
    return Rect{bounds.min + TOLERANCE, bounds.max - TOLERANCE};
}

// Whether two rectangles share a whole side, up to what an upright quad gives up of its own.
bool Abut(const Rect& a, const Rect& b) {
    const auto near = [](float one, float other) { return std::abs(one - other) <= 3 * TOLERANCE; };
    for (int axis = 0; axis < 2; ++axis) {
        const int other = 1 - axis;
        if (near(a.min[other], b.min[other]) && near(a.max[other], b.max[other]) &&
            (near(a.max[axis], b.min[axis]) || near(b.max[axis], a.min[axis]))) {
            return true;
        }
    }
    return false;
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

} // namespace

std::optional<Rect> Cover::FilledBy(const std::array<Vec2, 4>& quad) {
    return HoldsView(quad) ? WHOLE_VIEW : Upright(quad);
}

void Cover::Add(const Rect& rect, int place) {
    Rect seen = rect.Intersection(WHOLE_VIEW);
    if (seen.IsEmpty()) {
        return;
    }
    // The slices of one picture join up again, into fewer and larger rectangles that hide more.
    for (auto next = parts.begin(); next != parts.end();) {
        if (next->place == place && Abut(next->rect, seen)) {
            seen = {glm::min(seen.min, next->rect.min), glm::max(seen.max, next->rect.max)};
            parts.erase(next);
            next = parts.begin();
        } else {
            ++next;
        }
    }
    const auto holds = [&](const Part& part) { return part.place >= place && Holds(part.rect, seen); };
    if (std::ranges::any_of(parts, holds)) {
        return;
    }
    std::erase_if(parts, [&](const Part& part) { return part.place <= place && Holds(seen, part.rect); });
    parts.push_back({seen, place});
    if (parts.size() > MOST_RECTS) {
        parts.erase(std::ranges::min_element(parts, {}, [](const Part& part) { return AreaOf(part.rect); }));
    }
}

bool Cover::Hides(const Rect& area, int place) const {
    return std::ranges::any_of(parts, [&](const Part& part) {
        return part.place > place && Holds(part.rect, area.Intersection(WHOLE_VIEW));
    });
}

bool Cover::Overlaps(const Rect& area) const {
    return std::ranges::any_of(parts,
                               [&](const Part& part) { return !part.rect.Intersection(area).IsEmpty(); });
}

bool Cover::HidesAll() const {
    return Hides(WHOLE_VIEW, LATER_VIEW - 1);
}

Cover Cover::Below() const {
    Cover below;
    // The largest first, so that those it holds are never added.
    std::vector<Part> sorted = parts;
    std::ranges::sort(sorted, std::greater{}, [](const Part& part) { return AreaOf(part.rect); });
    for (const Part& part : sorted) {
        below.Add(part.rect);
    }
    return below;
}

} // namespace engine
