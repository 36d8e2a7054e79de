#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Insets.h"

namespace engine {

// Cuts everything below its node to the node's rectangle, for the eye and for the pointer alike.
// The cut is always upright on the screen.
class Mask : public Drawable {
public:
    void Bind(Fields& fields) override;
    std::optional<Rect> BranchClip() override { return WorldWindow(); }

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& newPadding) { padding = newPadding; }

    // What stays visible, in the world's x and y.
    Rect WorldWindow() const;

private:
    Insets padding;
};

} // namespace engine
