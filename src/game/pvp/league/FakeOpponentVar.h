#pragma once

#include "game/pvp/league/RobotPortrait.h"

namespace game {

// One rival's card in the roulette. Its five pictures are its first five children: the two shadows, the
// attachment, the colour and the face.
class FakeOpponentVar : public Component {
public:
    void Init();
    void Prepare(int attachID, int colorID, int faceID) { portrait.Prepare(attachID, colorID, faceID); }

private:
    RobotPortrait portrait;
};

} // namespace game
