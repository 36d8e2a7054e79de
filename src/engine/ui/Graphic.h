#pragma once

#include "engine/render/DrawStyle.h"
#include "engine/render/Drawable.h"

namespace engine {

// What images and texts share: they fill their node's rectangle and have a colour. Outside a canvas they
// are flat things in the world, which read correctly when seen along their node's +z.
class Graphic : public Drawable {
public:
    void Bind(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

protected:
    const TriangleStyle& BaseStyle() const { return style; }

private:
    Color color;
    TriangleStyle style;
};

} // namespace engine
