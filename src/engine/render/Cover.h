#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

// What canvases paint over with something opaque, so that whatever is drawn before it there can be left
// out. Its rectangles are upright in clip space, each with the place in its view's order after which it is
// painted; a few of the largest are kept, which are the ones that spare drawing.
class Cover {
public:
    // The place of whatever a later view paints.
    static constexpr int LATER_VIEW = std::numeric_limits<int>::max();
    static constexpr size_t MOST_RECTS = 12;

    struct Part {
        Rect rect;
        int place = LATER_VIEW;
    };

    // What a quad fills, given its corners in clip space and in order round it either way: the whole view
    // when it holds the view, as a turned wall may, or itself when it is upright.
    static std::optional<Rect> FilledBy(const std::array<Vec2, 4>& quad);

    void Add(const Rect& rect, int place = LATER_VIEW);
    // Whether a single rectangle that is painted after the place holds the whole area.
    bool Hides(const Rect& area, int place) const;
    // Whether some rectangle reaches into the area.
    bool Overlaps(const Rect& area) const;
    // Whether nothing below a later view shows.
    bool HidesAll() const;
    // As a view that is drawn before this one's sees it.
    Cover Below() const;

    const std::vector<Part>& Parts() const { return parts; }

private:
    std::vector<Part> parts;
};

} // namespace engine
