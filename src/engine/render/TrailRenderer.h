#pragma once

#include <deque>

#include "engine/render/Drawable.h"
#include "engine/render/Ribbon.h"

namespace engine {

// A fading band along the way its node has just come. Switching it off wipes it.
class TrailRenderer : public Drawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    void WarmUp(DrawList& list) override { ribbon.WarmUp(list); }

    void Clear() { samples.clear(); }

protected:
    void OnDisable() override { Clear(); }

private:
    void LateUpdate() override;
    Ribbon::Point Head() const;

    float time = 0.25f;
    // In the node's space, from its origin to the tip of a blade whose sweep is drawn.
    Vec3 blade{0};
    Ribbon ribbon;
    // Newest first; `along` is the share of `time` that has passed since.
    std::deque<Ribbon::Point> samples;
};

} // namespace engine
