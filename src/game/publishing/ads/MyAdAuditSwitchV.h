#pragma once

#include "game/Prelude.h"

namespace game {

// Each time its node is shown, shows the video icons if their video is ready and no store is reviewing the
// game, and otherwise hides them.
class MyAdAuditSwitchV : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnEnable() override;

    std::vector<Ref<Node>> rvIcon;
    std::string videoAdName;
};

} // namespace game
