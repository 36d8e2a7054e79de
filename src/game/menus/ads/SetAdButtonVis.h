#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/core/Poll.h"

namespace game {

// Keeps a button's video icons hidden until a video is ready at its position. Once they show, it asks no
// more until it is enabled again.
class SetAdButtonVis : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override { Ask(); }
    void Update() override;

    void Ask();

    std::vector<Ref<Node>> rvIcon;
    std::string videoAdName;

    bool isVideoReady = false;
    Poll retry{2};
};

} // namespace game
