#pragma once

#include "game/Prelude.h"

namespace game {

// Boots the publishing layer, and then enters `scene`. The game scene has one without a scene, so that tests
// and tools can start there.
class SDKStarter : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("scene", scene); }

private:
    void OnCreate() override;

    Routine EnterGame();

    std::string scene;
};

} // namespace game
