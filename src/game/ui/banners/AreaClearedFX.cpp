/*
 * Tints the strip's image with a colour picked by id, then opens it for a fixed time.
 */
#include "game/ui/banners/AreaClearedFX.h"

#include "engine/ui/Image.h"

namespace game {

void AreaClearedFX::Bind(Fields& fields) {
    TextStrip::Bind(fields);
    fields.Required("colors", colors);
    fields.Check(!colors.empty(), "the strip needs at least one colour");
}

void AreaClearedFX::Play(int colorID) {
    // With 3 colours, id 4 gives 4 % 3 = 1, the second colour. An empty list would divide by zero,
    // hence the check in Bind.
    Owner().Require<Image>().SetColor(colors[static_cast<size_t>(colorID) % colors.size()]);
    Open(DURATION);
}

} // namespace game
