#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

// One of the conveyor's arrows.
class DecoArrow : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<Image> img;
    float delay = 0;
    bool repeat = true;
};

} // namespace game
