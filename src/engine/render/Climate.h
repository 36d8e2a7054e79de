#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/Drawable.h"

namespace engine {

// The sky and fog that belong to a place. They are only carried here: whoever shows the place decides
// when they take over, unless `automatic` says that they do as soon as it is switched on.
class Climate : public Drawable {
public:
    void Bind(Fields& fields) override;
    void WarmUp(DrawList& list) override;

    // Its fog has the colour of the sky's horizon unless content gave another.
    Atmosphere GetAtmosphere() const;
    void Apply() const { Atmosphere::Current() = GetAtmosphere(); }

protected:
    void OnEnable() override;

private:
    std::shared_ptr<const Sky> sky;
    std::optional<Color> fogColor;
    float fogDensity = 0.015f;
    bool automatic = false;
};

} // namespace engine
