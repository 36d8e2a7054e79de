/*
 * Writes one style onto a banner's two texts: both take the weight and slant, but only the face
 * takes the colour, outline and underlay.
 */
#include "game/ui/banners/BannerStyle.h"

#include "engine/ui/Text.h"

namespace game {

void BannerStyle::Dress(engine::Text& face, engine::Text& shadow) const {
    for (engine::Text* text : {&face, &shadow}) {
        text->SetBold(bold);
        text->SetItalic(italic);
    }
    face.SetPaint({color, color});
    face.SetOutlineWidth(outlineWidth);
    face.SetOutlineColor(outlineColor);
    face.SetUnderlayColor(underlayColor);
}

} // namespace game
