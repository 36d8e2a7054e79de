#pragma once

#include "game/battle/spectators/Stickman.h"

namespace game {

// Owns the spectators below it and their hats, and tells them all how the fight is going.
class StickmenController : public Component {
public:
    static inline Ref<StickmenController> inst;

    // Where the fighters stand, which the spectators watch; each fighter's controller hands in its own.
    static inline PerRun<std::function<Vec3()>> enemyPosition;
    static inline PerRun<std::function<Vec3()>> playerPosition;

    void Bind(Fields& fields) override;

    void Prepare(const Background& background);
    void Runaway();
    // A league fight won is cheered differently.
    void OnLvlComplete(bool afterPvp);
    void Disable();

    // The safety helmet's template itself the first time, and copies after that.
    StickmanHat& GetHat();
    StickmanHat& GetSpaceHelmet();

private:
    void OnCreate() override;

    Routine Celebrate(bool afterPvp);

    Ref<StickmanHat> safetyHelmet;
    Ref<StickmanHat> spaceHelmet;

    std::vector<Ref<Stickman>> stickmen;
    bool isSafetyHelmetTaken = false;
};

} // namespace game
