#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/ColorPair.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Insets.h"

namespace engine {

// A picture, or without one a plain colour, over its node's rectangle: stretched, fitted or nine-sliced,
// whole or partly filled. It may block presses, even when it is invisible.
class Image : public Graphic {
public:
    // The way in which the picture grows as its amount rises. The round ones start at the top.
    enum class Fill { RIGHT, LEFT, UP, DOWN, CLOCKWISE, ANTICLOCKWISE };

    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;
    void WarmUp(DrawList& list) override;

    const TexturePtr& Picture() const { return picture; }
    void SetPicture(TexturePtr newPicture) { picture = std::move(newPicture); }
    // Gives the node the size for which the picture was made.
    void SetNativeSize();

    // With a paint, the paint and the colour go only to the magenta of the picture, so that its ink and
    // gloss stay as they are drawn.
    void SetPaint(const ColorPair& newPaint) { paint = newPaint; }

    float Amount() const { return amount; }
    void SetAmount(float share) { amount = Clamp01(share); }

    // A glow: light rather than a picture, which hides nothing.
    bool IsSoft() const { return soft; }
    // Nine-sliced, as the surfaces of panels, plates and bars are.
    bool IsSliced() const { return slice.has_value(); }

    bool Blocks() const { return blocks; }
    void SetBlocks(bool isBlocking) { blocks = isBlocking; }

    // A factor on the colour for a button's own use, so that the game's colour is never disturbed.
    void SetBrightness(float factor) { brightness = factor; }

private:
    void DrawShare(DrawList& list, float share) const;
    Rect Frame() const;
    Color Tint() const;

    TexturePtr picture;
    std::optional<ColorPair> paint;
    std::optional<Insets> slice;
    Fill fill = Fill::RIGHT;
    float amount = 1;
    float brightness = 1;
    bool fit = false;
    bool soft = false;
    bool blocks = false;
};

} // namespace engine
