#pragma once

#include "game/Prelude.h"

namespace game {

// The rig that the camera hangs in, as the camera sees it: the moves it asks of the rig on its way between
// poses. The player's aim rig derives from it and puts itself in `inst` when it is initialised.
class CameraRig : public Component {
public:
    static inline Ref<CameraRig> inst;

    // The pose before a fight, from which the rig sways.
    virtual void Prepare() = 0;
    // The sway in the menus, which starts unless it runs, and stops.
    virtual void CheckStartWavingOnPrepare() = 0;
    virtual void BreakWavingOnPrepare() = 0;
    // Turns the rig to the fight's aim, or straight ahead, over `time`.
    virtual void RestoreRotToDef(float time) = 0;
    virtual void RestoreRotToZero(float time) = 0;
    // Where the next move of the camera takes the rig: before the loot boxes, or home.
    virtual void SetPosDiffTo(bool lootBox) = 0;
    // Follows the camera's move, at that share of it.
    virtual void EvaluatePosTo(float percent) = 0;
};

} // namespace game
