#pragma once

#include "engine/render/DrawStyle.h"
#include "engine/scene/Component.h"

namespace engine {

// A coloured line around the joint silhouette of the meshes in and below its node, down to any node that
// has an outline of its own: the aim's highlight and the flash of a newly worn item.
class Outline : public Component {
public:
    void Bind(Fields& fields) override;

    // In pixels of a picture 1080 high; zero hides it.
    float Width() const { return stroke.width; }
    void SetWidth(float width) { stroke.width = width; }
    Color GetColor() const { return stroke.color; }
    void SetColor(Color color) { stroke.color = color; }

    Stroke GetStroke() const { return IsEnabled() ? stroke : Stroke(); }

private:
    Stroke stroke{0, Color::WHITE};
};

} // namespace engine
