#pragma once

#include <functional>
#include <optional>

#include "engine/model/Solid.h"

namespace engine {

class Fields;

// The geometry that a shape's keys describe (box, cylinder, tube...), checked but not yet built.
struct Form {
    std::function<Solid()> make;
    // Edges gentler than this many degrees are rounded, unless the shape says otherwise.
    float smooth = 0;

    // Nothing when no key names a form.
    static std::optional<Form> Read(Fields& fields);
};

} // namespace engine
