#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

// A point light at its node. The first four that a camera can see shine.
class Light : public Drawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    // About 6 doubles the brightness of what is close by.
    float Intensity() const { return intensity; }
    void SetIntensity(float newIntensity) { intensity = newIntensity; }
    void SetColor(Color newColor) { color = newColor; }

private:
    Color color;
    float intensity = 6;
    float range = 5;
};

} // namespace engine
