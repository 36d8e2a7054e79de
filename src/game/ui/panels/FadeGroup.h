#pragma once

#include <vector>

#include "game/Prelude.h"

namespace engine {
class Graphic;
}

namespace game {

// Fades the images and texts of a branch as one, each from the alpha that it had when the group was made.
class FadeGroup {
public:
    FadeGroup() = default;
    explicit FadeGroup(Node& branch);

    void SetOpacity(float opacity) const;

private:
    struct Member {
        Ref<Graphic> graphic;
        float fullAlpha;
    };

    std::vector<Member> members;
};

} // namespace game
