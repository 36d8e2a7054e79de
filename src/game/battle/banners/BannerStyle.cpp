/*
 * Reads a banner's look from data and applies it to a pair of texts, the face and its shadow.
 */
#include "game/battle/banners/BannerStyle.h"

#include "engine/ui/Text.h"

namespace game {

void BannerStyle::Bind(Fields& fields) {
    fields.Required("paint", paint);
    fields.Required("outlineWidth", outlineWidth);
    fields.Optional("bold", bold);
    fields.Optional("italic", italic);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("underlayColor", underlayColor);
}

void BannerStyle::Dress(Text& face, Text& shadow) const {
    // Both texts need the same weight and slant, because bold letters are set wider and the two
    // would drift apart. Paint, outline and underlay go to the face alone.
    for (Text* text : {&face, &shadow}) {
        text->SetBold(bold);
        text->SetItalic(italic);
    }
    face.SetPaint(paint);
    face.SetOutlineWidth(outlineWidth);
    face.SetOutlineColor(outlineColor);
    face.SetUnderlayColor(underlayColor);
}

} // namespace game
