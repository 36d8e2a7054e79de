#pragma once

#include "engine/math/Color.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

// How the text of one kind of banner looks: the plain one is white, the victory green, the fight yellow and
// the defeat pink, the last two slanted over a grey underlay.
struct BannerStyle {
    engine::Color color;
    bool bold = false;
    bool italic = false;
    float outlineWidth = 0;
    engine::Color outlineColor = engine::Color::BLACK;
    engine::Color underlayColor = engine::Color::BLACK;

    void Dress(engine::Text& face, engine::Text& shadow) const;
};

} // namespace game
