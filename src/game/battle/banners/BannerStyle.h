#pragma once

#include "engine/ui/ColorPair.h"
#include "game/Prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// How the text of one kind of banner looks.
class BannerStyle {
public:
    void Bind(Fields& fields);

    void Dress(Text& face, Text& shadow) const;

private:
    ColorPair paint;
    bool bold = false;
    bool italic = false;
    float outlineWidth = 0;
    Color outlineColor = Color::BLACK;
    Color underlayColor = Color::BLACK;
};

} // namespace game
