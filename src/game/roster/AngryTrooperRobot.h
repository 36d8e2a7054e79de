#pragma once

#include "game/roster/AngryGalaxyRobot.h"

namespace game {

// A soldier with a jet pack. It fights as the galaxy robot does, in a body and a voice of its own.
class AngryTrooperRobot : public AngryGalaxyRobot {
public:
    void Bind(Fields& fields) override {
        AngryGalaxyRobot::Bind(fields);
        fields.Optional("soldierRobot", soldierRobot);
    }
    void Init() override;

private:
    bool HasSixthPart() const override { return soldierRobot; }

    bool soldierRobot = false;
};

} // namespace game
