#pragma once

#include "engine/render/DrawStyle.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

namespace engine {

// A flat, unlit, tinted picture in its node's x-y plane, or always facing the camera.
class SpriteRenderer : public Drawable {
public:
    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

    const TexturePtr& Picture() const { return picture; }
    void SetPicture(TexturePtr newPicture) { picture = std::move(newPicture); }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    // Shows only that part of the picture, in shares of it from the bottom left, and leaves it in its place.
    void SetCrop(const Rect& shares) { crop = shares.Intersection(WHOLE); }

private:
    static constexpr Rect WHOLE{Vec2(0), Vec2(1)};

    Vec2 Size() const;

    // Without one the sprite is a plain rectangle.
    TexturePtr picture;
    Color color;
    std::optional<Vec2> size;
    Vec2 pivot{0.5f};
    bool billboard = false;
    bool round = false; // Cut to the ellipse that fits it.
    TriangleStyle style;
    Rect crop = WHOLE;
};

} // namespace engine
