#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

// A robot's portrait from three outfit layers, over two shadows of its attachment: a rival's card in the
// matchmaking roulette, or the player's own beside it.
class RobotPortrait {
public:
    // Ids below 0 stand for a random outfit of the kind.
    void Prepare(int attachID, int colorID, int faceID);

    Ref<Image> img_shadowL;
    Ref<Image> img_shadowR;
    Ref<Image> img_attach;
    Ref<Image> img_color;
    Ref<Image> img_face;
};

} // namespace game
