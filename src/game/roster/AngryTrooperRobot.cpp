#include "game/roster/AngryTrooperRobot.h"

namespace game {
namespace {

constexpr float PLAIN_PITCH = 1;

void PitchPlain(std::vector<Cue>& cues) {
    for (Cue& cue : cues) {
        if (cue.clip) {
            cue.pitch = PLAIN_PITCH;
        }
        PitchPlain(cue.then);
    }
}

} // namespace

// The soldier's taunt is its voice pitched down; without the soldier it is heard as recorded.
void AngryTrooperRobot::Init() {
    if (!soldierRobot) {
        PitchPlain(arrival.cues);
        PitchPlain(tease.cues);
    }
    AngryGalaxyRobot::Init();
}

} // namespace game
