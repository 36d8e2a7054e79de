#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Ribbon.h"

namespace engine {

// A band through points given in its node's space, such as a beam.
class LineRenderer : public Drawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    void WarmUp(DrawList& list) override { ribbon.WarmUp(list); }

    void SetPoints(std::vector<Vec3> newPoints) { points = std::move(newPoints); }
    void SetColor(Color color) { ribbon.SetColor(color); }
    void SetWidth(float width) { ribbon.SetWidth(width); }

private:
    std::vector<Vec3> points;
    Ribbon ribbon;
};

} // namespace engine
